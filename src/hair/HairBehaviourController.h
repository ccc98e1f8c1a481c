#pragma once
// HairBehaviourController: the salon's styling controller. It holds the tuning
// of every hair tool and the tools' operations, one per action number
// (ActionsController::Action), and every frame, in this order:
//   1. turns the touch into a world position and asks whether it is over a control;
//   2. stops for the frame while a tutorial runs and the touch is over a control,
//      or while the game is paused;
//   3. on press: clears the picked points; a press on a control disables acting
//      until the next press;
//   4. while held: loose drag; on release: stationary drag, rotations freed;
//   5. lets the eyes target follow the touch (or drift home);
//   6. runs the selected action once (actions not built yet do nothing);
// and after every component's Update, paused or not, lets the foam follow its points
// (while foamCanFollow), so a bubble never hangs beside a strand that swung on.
// Raycaster (a later component of the same scene) picks the points the tools use.
//
// Sections: constants - tuning - scene references - shared state - per-touch
// state - operations - tools. The type spans several source files: the frame and
// the shared operations in HairBehaviourController.cpp, each tool's operations in
// src/hair/tools/<Tool>.cpp (Brush, Shower, Dryer, Scissors, Grower, Colour, Texture,
// Foam: the shampoos and the sparkles).
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Camera;
class MeshFilter;
class MeshRenderer;
class Node;
class ParticleSystem;
class TrailRenderer;
struct Template;
}  // namespace engine

namespace hairsalon {

class Character;
class Consumable;
class HairCreator;
class DynamicAnimationsController;
class FoamPool;
class FoamScaler;
class PaletteSlider;

class HairBehaviourController : public engine::Component {
public:
    static constexpr int ACTION_COUNT = 35;
    static constexpr engine::Color zeroColor{0, 0, 0, 0};
    static constexpr engine::Color32 dryHairColor{128, 128, 128, 128};
    static constexpr engine::Color32 wetHairColorFront{100, 100, 100, 255};
    static constexpr engine::Color32 wetHairColorBack{90, 90, 90, 255};
    // Shower and dryer particles per second while they act.
    static constexpr float INITIAL_EMISSION_RATE = 50;
    // A release after a shorter stroke leaves no inertia (seconds).
    static constexpr float MIN_INERTIA_TOUCH = 0.065f;
    // Strokes shorter than this get their inertia divided by their duration (seconds).
    static constexpr float SHORT_FLICK = 0.5f;
    // Seconds between two character reactions to the same tool.
    static constexpr float ANIMATION_DELAY = 5;

    // --- tuning (set by the scene) ---
    float hairDragWhenBrushing = 0;
    float hairDragWhenLoose = 0;
    float hairDragWhenStationary = 0;
    float globalForceMultiplyer = 0;
    float forceFadeMultiplier = 0;
    float minForceDistance = 0;
    float maxForceDistance = 0;
    float pointDistanceForStraightening = 0;
    float rootDistanceForStraightening = 0;
    // Screen diagonal, inches, at which the brush pulls with its plain force.
    float defaultScreenSize = 0;
    float inertiaTime = 0;
    float eyesFollowSpeed = 0;
    float gettingWetSpeed = 0;
    float colorWashSpeed = 0;
    float showerForce = 0;
    float showerHeadSpeed = 0;
    float minShowerXPos = 0;
    float maxShowerXPos = 0;
    float showerWidth = 0;
    float dryingSpeed = 0;
    float dryerForce = 0;
    float hairGrowingSpeed = 0;
    float growLimit = 0;
    float hairColoringSpeed = 0;
    float scalpColoringSpeed = 0;
    float coloringConsumingSpeed = 0;
    float coloringParticlesFollowSpeed = 0;
    float coloringParticlesEmission = 0;
    float minColoringDistanceClamp = 0;
    float shampooConsumingSpeed = 0;
    float minDistanceToFoamObject = 0;

    // --- scene references ---
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::ParticleSystem> coloringParticles, dryerParticleSystem, showerParticleSystem;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::Node> showerHead, windWrapper;
    engine::Ref<PaletteSlider> paletteSlider;
    // The colour spray's supply.
    engine::Ref<Consumable> coloringConsumable;
    // The shampoos' and the sparkles' supplies.
    engine::Ref<Consumable> shampoo1Consumable, shampoo2Consumable, shampoo3Consumable;
    engine::Ref<Consumable> particles1Consumable, particles2Consumable, particles3Consumable;

    // --- set up when the scene starts ---
    engine::Ref<engine::Node> dryerTargetTransform, hairFollower;
    engine::Ref<engine::Node> eyesTargetTransform;
    engine::Vec3 eyesTargetInitialPos;
    engine::Ref<engine::Node> selectedCharacter;
    engine::Ref<Character> characterInfo;
    // The character's animation player: reactions and eyes that look at the eyes target.
    engine::Ref<DynamicAnimationsController> dac;
    float screenSizeInInches = 0;
    engine::Ref<engine::MeshRenderer> hairScalpRenderer;
    // The clippings thrown out by a cut ("CuttingParticles1", "CuttingParticles2").
    const engine::Template* cuttingParticles1 = nullptr;
    const engine::Template* cuttingParticles2 = nullptr;
    // The foam and sparkle templates ("Foam1" ... "Particles3").
    const engine::Template* foam1 = nullptr;
    const engine::Template* foam2 = nullptr;
    const engine::Template* foam3 = nullptr;
    const engine::Template* particles1 = nullptr;
    const engine::Template* particles2 = nullptr;
    const engine::Template* particles3 = nullptr;
    // Where foam objects come from and go back to (on this node; made when missing).
    engine::Ref<FoamPool> foamPool;
    float initialEmissionRate = INITIAL_EMISSION_RATE;

    // --- shared state of the styling scene ---
    // The scalp colour array, one per scalp mesh vertex (made by ScalpMeshCreator, replaced on load).
    static inline std::vector<engine::Color32> scalpColors;
    // The colour picked on the palette; (0, 0, 0, 0) until one is picked.
    static inline engine::Color32 color{0, 0, 0, 0};
    static inline bool cuttingSelected = false;
    static inline bool foamCanFollow = true;
    // The live foam and sparkle objects on the hair; one leaves the list when it starts popping.
    static inline std::vector<engine::Ref<FoamScaler>> foamObjects;
    static constexpr std::string_view tintColor = "_TintColor";
    // The selected action; -1 for none.
    int actionIndex = -1;
    // Whether a salon mode (dress-up, the photo shoot) holds styling still; filled by the modes.
    std::function<bool()> stylingHeld;

    // --- per-touch state ---
    // The brush's last force on each point (by point index), and whether it has one.
    std::vector<engine::Vec2> forces;
    std::vector<uint8_t> hasForce;
    engine::Vec3 screenToWorldMousePos;
    bool pointerIsOverUiObject = false;
    bool canAct = false;
    bool soundPlayed = false;
    bool followTarget = false;
    bool eyesCanFollow = false;
    bool canAnimate = true;
    bool inertiaIsRunning = false;
    float touchDuration = 0;
    float lerpTimer = 0;
    engine::Color32 tempColor;
    engine::Ref<HairCreator> currentHc;

    // The 35 operations in action order, bound to this controller.
    std::array<std::function<void()>, ACTION_COUNT> currentActions;

    HairBehaviourController();
    static HairBehaviourController* Instance() { return instance_.get(); }

    // --- shared operations of the tools ---
    // Linear and angular drag of every active hair point.
    void SetDrag(float value);
    // Freezes or frees the rotation of every active point of strands without variableForce.
    void FreezeRotation(bool value);
    // isInteracting := value and numDraggedPoints := 0 on every strand.
    void ResetTriggers(bool value);
    // Moves the eyes target towards `target` at `speed` (fraction per second, clamped).
    void TargetFollow(engine::Vec3 target, float speed);
    // The brush's inertia after release: the last forces, falling off as 1/t.
    engine::Sequence ContinueForce();
    // No character reaction for `seconds`.
    engine::Sequence WaitForAnimationsDelay(float seconds);

    // --- tools ---
    void BrushHair();
    void WashHair();
    void DryHair();
    // The scalp tint from its current value to dryHairColor over `duration` seconds.
    engine::Sequence MakeScalpDry(float duration);
    // Paints colors[index] towards `finalColor` when vertex `index` of `vertices` (local to
    // `node`) lies within the squared planar `sqrRadius` of `position`.
    void CalculateColors(const engine::Node& node, const std::vector<engine::Vec3>& vertices,
                         std::vector<engine::Color32>& colors, int index, float speed, engine::Color32 finalColor,
                         engine::Vec3 position, float sqrRadius, bool playParticles);
    // The dryer's reaction for the angle (degrees) from the wind to its target: 2 from the
    // left, 1 from the right, 3 from above or below.
    static int DryerReactionIndex(float angle);
    // Scissors and grower.
    void GrowHair();
    void CutHair();
    // The strand's length class and the material of that class and its texture type; the
    // strand's tint is kept.
    static void ChangeHairMaterial(HairCreator& hc, int lengthClass);
    // Curls the chain from `node` down (the tip and "FirstPoint" nodes excepted) a little: each node
    // bends towards its share of GROWN_CURL_DEGREES, so the whole strand curls by about that much.
    static void RotateHair(engine::Node& node);
    // Degrees a grown strand curls over its whole length.
    static constexpr float GROWN_CURL_DEGREES = 15;
    void SetCuttingParticlesOrder(int order);
    // Length classes (0 short, 1 medium, 2 long) of a strand of `points` ribbon points out of
    // `initial`, after growing and after cutting; the borders fall on different sides.
    static int GrowLengthClass(int points, int initial);
    static int CutLengthClass(int points, int initial);
    // Colour spray and the texture tools (ChangeHairTextureTo0 ... 22 are ChangeHairAppearance(t)).
    void ColorHair();
    void ChangeHairAppearance(int textureType);
    // Seconds of a texture change: fade-out and fade-in.
    static constexpr float TEXTURE_FADE_OUT = 0.6f, TEXTURE_FADE_IN = 0.7f;
    // Squared planar reach of the spray round the touch.
    static constexpr float COLORING_SQR_RADIUS = 0.36f;
    // One wash step of an 8-bit colour towards `target`: the exact target once a step stalls.
    static engine::Color32 WashStep(engine::Color32 c, engine::Color32 target, float fraction);
    // Shampoos and sparkles: each puts its own kind of object on the picked points and the
    // scalp under the finger, from its supply.
    void PutShampoo1();
    void PutShampoo2();
    void PutShampoo3();
    void PutParticles1();
    void PutParticles2();
    void PutParticles3();
    void SpawnShampoo(const engine::Template* foamTemplate, std::string_view type);
    // No live object lies within the squared planar minDistanceToFoamObject of the position.
    bool CanSpawnShampoo(engine::Vec3 position) const;
    // Pops the objects within a squared planar 0.1 of the touch, or all of them.
    void RemoveFoam(bool removeWithDelay, bool removeAll);
    // Pops the objects whose point was cut off or is gone, and every object on the scalp.
    void UpdateFoam(bool removeWithDelay);
    // Moves every live object onto its point (z 0) or scalp vertex (z -1).
    void ParticlesFollow();
    // Squared planar reach of the touch on the scalp, and of the finger popping foam.
    static constexpr float SCALP_FOAM_SQR_RADIUS = 0.2f, FOAM_POP_SQR_RADIUS = 0.1f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetUpScene();
    // The registry's pool when the character was last looked for.
    engine::Ref<engine::Node> searchedPool_;
    bool searchedOnce_ = false;
    void UpdateEyes();
    void StopInertia();
    void ClearForces();
    void EnsureForceSlots();
    engine::Color32 ScalpTint() const;
    void SetScalpTint(engine::Color32 tint);
    void SetStrandTint(HairCreator& hc, engine::Color32 tint);
    static engine::Color32 StrandTint(HairCreator& hc);
    // The shower's and dryer's looping sound, and on release their particles off.
    void StartToolLoop(const char* sound);
    void StopToolLoop(const char* sound, engine::ParticleSystem* particles);
    void WashStrands(float showerX);
    void WashScalp(float showerX);
    void ResolveCharacter();
    // The character's reactions ("Brush", "HairDryer"): a random index in [from, to], or `from` itself.
    void PlayReaction(std::string_view name, int from, int to, bool loop);
    // The eyes follow the animation again, or look at the eyes target.
    void EyesFollowAnimation(bool follow);
    void GrowStrand(HairCreator& hc);
    // CalculateColors over every scalp vertex, then the scalp mesh takes the colours.
    void PaintScalp(engine::Vec3 position, float speed, engine::Color32 finalColor, float sqrRadius,
                    bool playParticles);
    // Re-colours the scalp round `position` towards the character's natural hair colour.
    void ColorScalpAround(engine::Vec3 position);
    void CutAt(int point);
    engine::Color32 ClippingColor(HairCreator& hc, engine::Vec3 at) const;
    void ThrowClippings(engine::Vec3 at, engine::Color32 color);
    engine::Color32 NaturalHairColor() const;
    // The shared steps of the six foam tools, by kind 0 ... 5 (action - shampoo1).
    void PutFoam(int kind);
    Consumable* FoamSupply(int kind) const;
    void SpawnFoamOn(const engine::Template& foamTemplate, std::string_view type, engine::Vec3 at, int rbIndex,
                     int svIndex, int order);
    void PopFoamAt(size_t index, bool removeWithDelay);

    int cuttingOrder_ = 100;
    // Frame time when the texture tools last started drying the scalp.
    double scalpDryStarted_ = -1;
    engine::SequenceHandle lastInertia_;
    engine::SequenceHandle animationDelay_;
    engine::SequenceHandle scalpDrying_;
    static inline engine::Ref<HairBehaviourController> instance_;
};

}  // namespace hairsalon

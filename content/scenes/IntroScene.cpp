// "Pellimo_Intro": the publisher's logo pops up with its jingle, then the
// loading screen follows.
#include "content/art/SceneArt.h"
#include "content/art/Canvas.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameScenesTuning.h"
#include "content/sounds/SoundBank.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "src/presentation/IntroSoundController.h"

namespace content {
namespace {
namespace t = scenes_tuning;
using engine::Node;

// Plays the jingle as the logo lands and moves on when the intro is over.
class IntroFlow : public engine::Component {
public:
    // Assigned by Build after the component is created. Run checks it before use, so the intro
    // moves on to the loading screen even without a jingle.
    engine::Ref<hairsalon::IntroSoundController> jingle;
    void Start() override { StartSequence(Run()); }

private:
    engine::Sequence Run() {
        // The logo is still growing at this point; its clip peaks at 0.35 s.
        co_await engine::Seconds{0.25};
        if (auto* j = jingle.get()) j->PlayIntroSound();
        // Takes off the quarter second already spent, so the whole intro lasts kIntroSeconds: 2.6
        // - 0.25 leaves 2.35 s. The constant must therefore stay above 0.25.
        co_await engine::Seconds{t::kIntroSeconds - 0.25};
        engine::SceneManager::LoadScene("LoaderScene");
    }
};

// Shapes are painted back to front, so their order matters. Each call paints a new texture.
std::shared_ptr<engine::Sprite> LogoSprite() {
    Canvas cv(640, 640);
    cv.OutlinedEllipse(320, 320, 300, 300, t::kYellow, engine::Color32{226, 160, 50, 255}, 14);
    // A smiling sun with a comb for a fringe.
    cv.Ellipse(240, 360, 34, 44, t::kInk);
    cv.Ellipse(400, 360, 34, 44, t::kInk);
    cv.Ellipse(320, 230, 110, 60, t::kInk);
    // Painted in the face colour over the ink ellipse, this leaves only a crescent of ink as the
    // smile. The ink spans y 170 to 290 and this one 200 to 300, so the band below 200 stays.
    cv.Ellipse(320, 250, 118, 50, t::kYellow);
    cv.RoundedRect(150, 470, 490, 520, 20, t::kPink);
    // Nine teeth, 20 wide and 37 apart, run from x 165 to 481, inside the bar's 150 to 490. They
    // reach y 480, overlapping the bar by 10 so no gap shows.
    for (int i = 0; i < 9; ++i) cv.RoundedRect(165 + i * 37.0f, 430, 185 + i * 37.0f, 480, 8, t::kPink);
    return engine::Sprite::Create(cv.ToTexture());
}

void Build(engine::Scene& scene) {
    AddMainCamera(scene, {255, 255, 255, 255});

    Node* canvas = UiCanvas(scene, "IntroCanvas", 0);
    UiBackground(canvas, {255, 255, 255, 255}, {255, 246, 226, 255});
    Node* logo = UiElement(canvas, "PellimoLogo", {0.5f, 0.5f}, {0, 80}, {520, 520});
    UiImage(logo, LogoSprite());
    UiLabel(canvas, "PellimoName", "Pellimo", {0.5f, 0.5f}, {0, -290}, {900, 160}, 120, t::kInk);

    // The logo pops from nothing, overshoots and settles.
    auto pop = engine::AnimationClip::Create("LogoPop", 0.7f);
    // The track finds the logo by node name from the animator on the canvas, so both strings must
    // match.
    pop->AddTrack(engine::AnimatedProperty::LocalScale, "PellimoLogo").keys = {
        {0, {0, 0, 1}}, {0.35f, {1.15f, 1.15f, 1}}, {0.55f, {0.95f, 0.95f, 1}}, {0.7f, {1, 1, 1}}};
    canvas->AddComponent<engine::Animator>()->AddState("LogoPop", pop);

    Node* sound = scene.CreateNode("IntroSound");
    auto* source = sound->AddComponent<engine::AudioSource>();
    auto* jingle = sound->AddComponent<hairsalon::IntroSoundController>();
    jingle->audioPlayer = source;
    jingle->intro = SoundBank::Get("Intro");
    scene.CreateNode("IntroFlow")->AddComponent<IntroFlow>()->jingle = jingle;
}
}  // namespace

void RegisterIntroScene() { engine::SceneManager::Register("Pellimo_Intro", Build); }

}  // namespace content

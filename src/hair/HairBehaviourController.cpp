/*
 * Runs the styling scene frame by frame: Update refreshes the hair's point data and the pointer's
 * world position, settles press, hold and release, moves the eyes and then calls the function
 * stored for the selected action. The tools share the touch state, the points in
 * Raycaster::closestPoints and the per-point forces that ContinueForce plays out after a flick.
 * Foam is moved in LateUpdate. The picked colour, the scalp colours and the foam list are static,
 * so they belong to no single instance and are put back by a registered reset.
 */
#include "src/hair/HairBehaviourController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "src/hair/ActionsController.h"
#include "src/hair/FoamPool.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/HairStats.h"
#include "src/hair/PaletteSlider.h"
#include "src/hair/Raycaster.h"
#include "src/hair/tools/StylingHelpers.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/state/Character.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/SelectedPicture.h"
#include "src/salon/state/TutorialController.h"

namespace hairsalon {

using namespace styling;
using Action = ActionsController::Action;

namespace {
// Registered while static objects are initialised, since no constructor sets these static members
// back. A new static member that must not outlive a reset needs a line here too.
const bool kResetRegistered = engine::ResetRegistry::Register("HairBehaviourController", [] {
    HairBehaviourController::scalpColors.clear();
    HairBehaviourController::color = {0, 0, 0, 0};
    HairBehaviourController::cuttingSelected = false;
    HairBehaviourController::foamCanFollow = true;
    HairBehaviourController::foamObjects.clear();
});
}  // namespace

HairBehaviourController::HairBehaviourController() {
    // Actions whose tools are not built yet do nothing while selected.
    for (auto& a : currentActions) a = [] {};
    currentActions[static_cast<size_t>(Action::brush)] = [this] { BrushHair(); };
    currentActions[static_cast<size_t>(Action::dry)] = [this] { DryHair(); };
    currentActions[static_cast<size_t>(Action::wash)] = [this] { WashHair(); };
    currentActions[static_cast<size_t>(Action::grow)] = [this] { GrowHair(); };
    currentActions[static_cast<size_t>(Action::cut)] = [this] { CutHair(); };
    currentActions[static_cast<size_t>(Action::color)] = [this] { ColorHair(); };
    // Fills 23 neighbouring slots, texture1 + 0 to texture1 + 22, so the texture actions must stay
    // consecutive in the enum. t is captured by value, which gives each slot its own number.
    for (int t = 0; t < 23; ++t)
        currentActions[static_cast<size_t>(Action::texture1) + static_cast<size_t>(t)] = [this, t] { ChangeHairAppearance(t); };
    currentActions[static_cast<size_t>(Action::shampoo1)] = [this] { PutShampoo1(); };
    currentActions[static_cast<size_t>(Action::shampoo2)] = [this] { PutShampoo2(); };
    currentActions[static_cast<size_t>(Action::shampoo3)] = [this] { PutShampoo3(); };
    currentActions[static_cast<size_t>(Action::particles1)] = [this] { PutParticles1(); };
    currentActions[static_cast<size_t>(Action::particles2)] = [this] { PutParticles2(); };
    currentActions[static_cast<size_t>(Action::particles3)] = [this] { PutParticles3(); };
}

void HairBehaviourController::Awake() {
    // The first controller to wake keeps the instance; a later one does not replace it, and
    // OnDestroy clears the reference for its owner alone.
    if (!instance_) instance_ = this;
    foamPool = GetComponent<FoamPool>();
    if (!foamPool) foamPool = node().AddComponent<FoamPool>();
}

void HairBehaviourController::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}

void HairBehaviourController::Start() { SetUpScene(); }

void HairBehaviourController::SetUpScene() {
    foamCanFollow = true;
    foamObjects.clear();
    // Room for as many objects as the pool lets out at a time, so that the list need not grow
    // during play.
    foamObjects.reserve(static_cast<size_t>(foamPool ? foamPool->maxAlive : FoamPool::kDefaultMaxAlive));
    Input::SetMultiTouchEnabled(GameManager::dressupSelected);
    initialEmissionRate = INITIAL_EMISSION_RATE;
    cuttingParticles1 = engine::Resources::LoadTemplate("CuttingParticles1");
    cuttingParticles2 = engine::Resources::LoadTemplate("CuttingParticles2");
    foam1 = engine::Resources::LoadTemplate("Foam1");
    foam2 = engine::Resources::LoadTemplate("Foam2");
    foam3 = engine::Resources::LoadTemplate("Foam3");
    particles1 = engine::Resources::LoadTemplate("Particles1");
    particles2 = engine::Resources::LoadTemplate("Particles2");
    particles3 = engine::Resources::LoadTemplate("Particles3");
    if (Node* target = Node::Find("DryerTarget")) {
        dryerTargetTransform = target;
        hairFollower = target->parent();
    }
    if (Node* eyes = Node::Find("EyesTarget")) {
        eyesTargetTransform = eyes;
        // Remembered as the resting place that UpdateEyes steers back to when no tool leads the
        // eyes.
        eyesTargetInitialPos = eyes->transform().position();
    }
    ResolveCharacter();
    SelectedPicture::Clear();
    const Vec2 screen = Input::screenSize();
    // The screen's diagonal in inches: 1200 by 1600 pixels is 2000 across, and at 200 dpi that
    // makes 10.
    screenSizeInInches = std::sqrt(screen.x * screen.x + screen.y * screen.y) / engine::Device::screenDpi();
}

// The character may be placed after the controller started (the loader runs its own Start):
// looked for again whenever the registry loads hair, not every frame.
void HairBehaviourController::ResolveCharacter() {
    // A search that found nothing is repeated only once hairPool differs from the one seen last
    // time. searchedOnce_ lets the very first search through even if hairPool still equals the
    // initial searchedPool_.
    if (!characterInfo && !(searchedPool_ == HairStats::hairPool && searchedOnce_)) {
        searchedPool_ = HairStats::hairPool;
        searchedOnce_ = true;
        selectedCharacter = Node::Find(GameManager::selectedCharacterName);
        if (Node* c = selectedCharacter.get()) {
            characterInfo = c->GetComponent<Character>();
            dac = c->GetComponent<DynamicAnimationsController>();
        }
        // The eyes are bones of the character's skeleton, driven through its animation player.
        eyesCanFollow = static_cast<bool>(dac);
    }
    // Looked up apart from the character, because the scalp can turn up at another time; once
    // found, it is not looked up again.
    if (!hairScalpRenderer)
        if (engine::MeshFilter* scalp = HairStats::hairScalp.get())
            hairScalpRenderer = scalp->node().GetComponent<engine::MeshRenderer>();
}

// ---- per frame ----

void HairBehaviourController::Update() {
    // These steps come before the early returns below, so the point index, the force slots and the
    // pointer position stay current while a tutorial or a pause holds the tools back.
    HairPointIndex::Refresh();
    EnsureForceSlots();
    ResolveCharacter();
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (engine::Camera* cam = mainCamera.get()) {
        const Vec2 s = Input::mousePosition();
        screenToWorldMousePos = cam->ScreenToWorldPoint({s.x, s.y, 0});
        screenToWorldMousePos.z = 0;
    }
    // A press that landed on a control counts as over it until the release, so dragging off
    // the button does not start styling.
    pointerIsOverUiObject = GameManager::IsPointerOverUiObject() || engine::EventSystem::pressStartedOverUi();

    // During a tutorial a pointer over a control ends the frame here, before press, release, eyes
    // and tool.
    if (TutorialController::Instance() && pointerIsOverUiObject) return;
    if (GameManager::pauseExecution || (stylingHeld && stylingHeld())) {
        // Points grabbed before the pause are dropped, so the tools do not go on with them when
        // styling resumes.
        Raycaster::closestPoints.Clear();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        soundPlayed = false;
        if (auto* trail = trailRenderer.get()) {
            // Switched off before it is moved, so the jump to the new touch does not draw a streak
            // from the last one.
            trail->SetEnabled(false);
            trail->node().transform().SetPosition(screenToWorldMousePos);
        }
        Raycaster::closestPoints.Clear();
        if (pointerIsOverUiObject) {
            // A press on a control ends the frame here, so the selected tool is not called for it.
            canAct = false;
            return;
        }
    }
    if (Input::GetMouseButton(0) && !pointerIsOverUiObject) {
        // Written to all active points in each held frame, so points that became active during the
        // touch get the loose drag as well.
        SetDrag(hairDragWhenLoose);
        canAct = true;
    }
    // The release is settled before the tool is called below, so the tool's call in this frame
    // already finds cuttingSelected and followTarget false and the spray's rate at 0.
    if (Input::GetMouseButtonUp(0)) {
        if (auto* spray = coloringParticles.get()) spray->emission.rateOverTime = 0;
        followTarget = false;
        cuttingSelected = false;
        SetDrag(hairDragWhenStationary);
        if (canAct)
            if (auto* trail = trailRenderer.get()) trail->SetEnabled(false);
        FreezeRotation(false);
    }
    UpdateEyes();
    if (actionIndex >= 0 && actionIndex < ACTION_COUNT) {
        // Washing and drying end their own loop through StopToolLoop, which plays a closing part;
        // stopping all loops here would cut that off.
        const bool ownLoops = actionIndex == static_cast<int>(Action::wash) || actionIndex == static_cast<int>(Action::dry);
        if (!Input::GetMouseButton(0) && !ownLoops)
            if (auto* s = Sounds()) s->StopAllLoopingToolInActionSounds();
        currentActions[static_cast<size_t>(actionIndex)]();
    }
}

void HairBehaviourController::LateUpdate() {
    // Done after the frame's Update calls, so the foam is placed on where the hair is now and not
    // on where it was.
    if (foamCanFollow) ParticlesFollow();
}

void HairBehaviourController::UpdateEyes() {
    // With followTarget off, the eyes drift back to rest and the animation drives them again. With
    // it on, they go after the pointer, the target moving first so that LookAt gets its new
    // position. While a led pointer is over a control neither branch runs and the eyes stay as
    // they are.
    if (!followTarget && eyesCanFollow) {
        EyesFollowAnimation(true);
        TargetFollow(eyesTargetInitialPos, eyesFollowSpeed);
    } else if (!pointerIsOverUiObject && eyesCanFollow) {
        TargetFollow(screenToWorldMousePos, eyesFollowSpeed);
        EyesFollowAnimation(false);
    }
}

// ---- shared operations ----

void HairBehaviourController::SetDrag(float value) {
    for (const auto& ref : HairStats::activePointsRb) {
        if (RigidBody2D* b = ref.get()) {
            b->SetLinearDrag(value);
            b->SetAngularDrag(value);
        }
    }
}

void HairBehaviourController::FreezeRotation(bool value) {
    const size_t n = HairPointIndex::size();
    for (size_t i = 0; i < n; ++i) {
        HairCreator* hc = HairPointIndex::StrandOf(static_cast<int>(i));
        // Strands with variableForce set keep the rotation setting they have, for freezing and for
        // releasing alike.
        if (hc && hc->variableForce) continue;
        if (RigidBody2D* b = HairPointIndex::Body(static_cast<int>(i))) b->SetFreezeRotation(value);
    }
}

void HairBehaviourController::ResetTriggers(bool value) {
    for (const auto& ref : HairStats::hairCreators) {
        if (HairCreator* hc = ref.get()) {
            hc->isInteracting = value;
            // The count goes back to 0 whichever value is passed; value decides isInteracting
            // alone.
            hc->numDraggedPoints = 0;
        }
    }
}

void HairBehaviourController::TargetFollow(Vec3 target, float speed) {
    Node* eyes = eyesTargetTransform.get();
    if (!eyes) return;
    // Covers a share of the remaining distance per frame, so the movement slows as it nears the
    // target: at speed 5 and a 0.02 s frame it is a tenth. The clamp keeps a long frame from
    // overshooting.
    eyes->transform().SetPosition(Lerp(eyes->transform().position(), target, Clamp01(Time::deltaTime() * speed)));
}

engine::Sequence HairBehaviourController::ContinueForce() {
    inertiaIsRunning = true;
    float t = 0;
    while (t < inertiaTime) {
        t += Time::deltaTime();
        // Dividing by the time run so far makes the push fade: at t = 0.5 a stored force counts
        // double, at t = 1 once. A touch shorter than SHORT_FLICK also divides by its own length,
        // so a 0.1 s flick pushes ten times as hard at the same t.
        const float divisor = touchDuration < SHORT_FLICK ? touchDuration * t : t;
        for (int p : Raycaster::closestPoints.points()) {
            // A point can be among the closest without a stored force, and the slots may have been
            // resized since it was picked, so both are checked before the force is read.
            if (static_cast<size_t>(p) >= hasForce.size() || !hasForce[static_cast<size_t>(p)]) continue;
            if (RigidBody2D* b = HairPointIndex::Body(p)) b->AddForce(forces[static_cast<size_t>(p)] * (1.0f / divisor));
        }
        co_await engine::NextFrame{};
    }
    inertiaIsRunning = false;
    Raycaster::closestPoints.Clear();
    ClearForces();
}

engine::Sequence HairBehaviourController::WaitForAnimationsDelay(float seconds) {
    // Lowers canAnimate for the given seconds and raises it again; an animation already playing is
    // not touched.
    canAnimate = false;
    co_await engine::Seconds{seconds};
    canAnimate = true;
}

void HairBehaviourController::StopInertia() {
    // This test matters: without inertia the closest points may belong to a touch in progress, and
    // clearing them would drop the grab.
    if (!inertiaIsRunning) return;
    Raycaster::closestPoints.Clear();
    // A stopped sequence does not reach the clean-up at the end of ContinueForce, so the same
    // steps are done here.
    StopSequence(lastInertia_);
    lastInertia_ = {};
    ClearForces();
    inertiaIsRunning = false;
}

// Clearing the flags is enough, because ContinueForce skips a slot whose flag is 0 and never reads
// the old vector left in it.
void HairBehaviourController::ClearForces() { std::fill(hasForce.begin(), hasForce.end(), 0); }

// One slot per active point, made when the loaded hair changes (never while brushing).
void HairBehaviourController::EnsureForceSlots() {
    const size_t n = HairStats::activePointsRb.size();
    // Runs each frame but goes on only when the number of points has changed. Both arrays get the
    // same length, so an index checked against hasForce is also valid in forces.
    if (forces.size() == n) return;
    forces.assign(n, Vec2{});
    hasForce.assign(n, 0);
    Raycaster::closestPoints.Reserve(n);
}

// ---- tints ----

Color32 HairBehaviourController::StrandTint(HairCreator& hc) {
    // currentMaterialColor answers for a strand that has no renderer or material to read from.
    engine::MeshRenderer* r = hc.meshRenderer.get();
    return r && r->sharedMaterial() ? r->sharedMaterial()->GetColor32(tintColor) : hc.currentMaterialColor;
}

void HairBehaviourController::SetStrandTint(HairCreator& hc, Color32 tint) {
    if (engine::MeshRenderer* r = hc.meshRenderer.get(); r && r->sharedMaterial()) r->material()->SetColor32(tintColor, tint);
    // Stored even when there is no material, so StrandTint can still return it and
    // ChangeHairMaterial can put it on later.
    hc.currentMaterialColor = tint;
}

Color32 HairBehaviourController::ScalpTint() const {
    engine::MeshRenderer* r = hairScalpRenderer.get();
    return r && r->sharedMaterial() ? r->sharedMaterial()->GetColor32(tintColor) : dryHairColor;
}

void HairBehaviourController::SetScalpTint(Color32 tint) {
    // Unlike a strand, the scalp keeps no copy of its tint: without a renderer the value is
    // dropped and ScalpTint answers with dryHairColor.
    if (engine::MeshRenderer* r = hairScalpRenderer.get()) r->material()->SetColor32(tintColor, tint);
}

// ---- character reactions ----

void HairBehaviourController::PlayReaction(std::string_view name, int from, int to, bool loop) {
    DynamicAnimationsController* d = dac.get();
    if (!d) return;
    // Equal numbers choose the overload that takes one of them, so a caller with a single value
    // passes it twice.
    if (from == to)
        d->Play(name, from, loop);
    else
        d->Play(name, from, to, loop);
}

void HairBehaviourController::EyesFollowAnimation(bool follow) {
    DynamicAnimationsController* d = dac.get();
    if (!d) return;
    // True hands the eyes back to the animation and false aims them at the eyes target, so the
    // flag means following the animation, not the pointer.
    if (follow) {
        d->StopLooking();
    } else if (Node* eyes = eyesTargetTransform.get()) {
        d->LookAt(eyes->transform().position());
    }
}

// ---- shared by the tools (each tool's own operations are in src/hair/tools/) ----

// The shower's and the dryer's looping sound starts once per touch, never for a touch over a control.
void HairBehaviourController::StartToolLoop(const char* sound) {
    if (soundPlayed || pointerIsOverUiObject) return;
    if (auto* s = Sounds()) s->PlayWithPreLoop(sound);
    // Set even without a sound controller; a new press or StopToolLoop clears it, which allows the
    // next start.
    soundPlayed = true;
}

void HairBehaviourController::StopToolLoop(const char* sound, engine::ParticleSystem* particles) {
    // The flag lets a tool call this on each idle frame and still play the closing part once. The
    // particles are stopped regardless, as they may run without the sound.
    if (soundPlayed) {
        if (auto* s = Sounds()) s->StopWithPostLoop(sound, true);
        soundPlayed = false;
    }
    if (particles) particles->emission.rateOverTime = 0;
}

Color32 HairBehaviourController::NaturalHairColor() const {
    const Character* character = characterInfo.get();
    return character ? character->defaultHairColor : Color32{255, 255, 255, 255};
}

// The grower and the scissors: the hair picture of a strand's new length class.
void HairBehaviourController::ChangeHairMaterial(HairCreator& hc, int lengthClass) {
    // Stored before the checks below, so the strand keeps its new class even if it has no
    // renderer, and ChosenMaterial already works with the new value.
    hc.chosenTextureLength = std::clamp(lengthClass, 0, HairCreator::TOTAL_MATERIAL_SIZES - 1);
    engine::MeshRenderer* r = hc.meshRenderer.get();
    HairCreator::MaterialPtr chosen = hc.ChosenMaterial();
    if (!r || !chosen) return;
    hc.UseMaterialPicture(chosen);
    // Set after the picture is changed, so the strand goes on in its own colour on the new
    // picture.
    r->material()->SetColor32(tintColor, hc.currentMaterialColor);
}

// ---- colour painting (the colour spray and the grower) ----

void HairBehaviourController::CalculateColors(const Node& node, const std::vector<Vec3>& vertices,
                                              std::vector<Color32>& colors, int index, float speed, Color32 finalColor,
                                              Vec3 position, float sqrRadius, bool playParticles) {
    // The index has to fit both arrays, since the colours are kept apart from the mesh and may
    // differ in length.
    if (index < 0 || static_cast<size_t>(index) >= vertices.size() || static_cast<size_t>(index) >= colors.size()) return;
    // Taken to world space to be compared with position; the distance stays squared, which is why
    // the radius must be passed squared too.
    const Vec3 v = node.transform().TransformPoint(vertices[static_cast<size_t>(index)]);
    const float d = SqrPlanar(v, position);
    if (d >= sqrRadius) return;
    // The palette is sent out only once a vertex is in reach, so spraying beside the hair leaves
    // it where it is.
    if (auto* palette = paletteSlider.get()) palette->SlidePaletteOut(false);
    if (playParticles)
        if (auto* spray = coloringParticles.get()) spray->emission.rateOverTime = coloringParticlesEmission;
    // At the position itself the fraction is infinite: the final colour at once.
    const float nearest = std::min(d, minColoringDistanceClamp);
    // The cap on the distance gives far vertices a least speed. If the cap were 0.1, with speed 1
    // and a 0.02 s frame, a distance of 0.04 gives a fraction of 0.5, while 0.3 is cut to 0.1 and
    // gives 0.2.
    const float fraction = nearest > 0 ? Time::deltaTime() * speed / nearest : 1.0f;
    colors[static_cast<size_t>(index)] = Color32::Lerp(colors[static_cast<size_t>(index)], finalColor, fraction);
    // Holds the colour of the vertex painted last; a vertex out of reach leaves it unchanged.
    tempColor = colors[static_cast<size_t>(index)];
}

void HairBehaviourController::PaintScalp(Vec3 position, float speed, Color32 finalColor, float sqrRadius,
                                         bool playParticles) {
    engine::MeshFilter* scalp = HairStats::hairScalp.get();
    if (!scalp || !scalp->mesh) return;
    const std::vector<Vec3>& vertices = scalp->mesh->vertices();
    // The shorter of the two lengths bounds the loop, so an empty scalpColors paints nothing.
    const int n = static_cast<int>(std::min(vertices.size(), scalpColors.size()));
    for (int i = 0; i < n; ++i)
        CalculateColors(scalp->node(), vertices, scalpColors, i, speed, finalColor, position, sqrRadius, playParticles);
    // Handed to the mesh once, after the loop has changed the shared array, and not per vertex.
    scalp->mesh->SetColors(scalpColors);
}

}  // namespace hairsalon

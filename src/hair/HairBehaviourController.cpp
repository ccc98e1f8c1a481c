#include "src/hair/HairBehaviourController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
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
#include "src/hair/Consumable.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/HairStats.h"
#include "src/hair/PaletteSlider.h"
#include "src/hair/Raycaster.h"
#include "src/presentation/DynamicAnimationsController.h"
#include "src/presentation/SoundsController.h"
#include "src/salon/state/Character.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/TutorialController.h"

namespace hairsalon {

using engine::Color32;
using engine::Input;
using engine::Node;
using engine::RigidBody2D;
using engine::Time;
using engine::Vec2;
using engine::Vec3;
using Action = ActionsController::Action;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float SqrPlanar(Vec3 a, Vec3 b) { return (a.xy() - b.xy()).SqrLength(); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
SoundsController* Sounds() { return SoundsController::Instance(); }

const bool kResetRegistered = engine::ResetRegistry::Register("HairBehaviourController", [] {
    HairBehaviourController::scalpColors.clear();
    HairBehaviourController::color = {0, 0, 0, 0};
    HairBehaviourController::cuttingSelected = false;
    HairBehaviourController::foamCanFollow = true;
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
    for (int t = 0; t < 23; ++t)
        currentActions[static_cast<size_t>(Action::texture1) + static_cast<size_t>(t)] = [this, t] { ChangeHairAppearance(t); };
}

void HairBehaviourController::Awake() {
    if (!instance_) instance_ = this;
}

void HairBehaviourController::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}

void HairBehaviourController::Start() { SetUpScene(); }

void HairBehaviourController::SetUpScene() {
    foamCanFollow = true;
    Input::SetMultiTouchEnabled(GameManager::dressupSelected);
    initialEmissionRate = INITIAL_EMISSION_RATE;
    cuttingParticles1 = engine::Resources::LoadTemplate("CuttingParticles1");
    cuttingParticles2 = engine::Resources::LoadTemplate("CuttingParticles2");
    if (Node* target = Node::Find("DryerTarget")) {
        dryerTargetTransform = target;
        hairFollower = target->parent();
    }
    if (Node* eyes = Node::Find("EyesTarget")) {
        eyesTargetTransform = eyes;
        eyesTargetInitialPos = eyes->transform().position();
    }
    ResolveCharacter();
    const Vec2 screen = Input::screenSize();
    screenSizeInInches = std::sqrt(screen.x * screen.x + screen.y * screen.y) / engine::Device::screenDpi();
}

// The character may be placed after the controller started (the loader runs its own Start):
// looked for again whenever the registry loads hair, not every frame.
void HairBehaviourController::ResolveCharacter() {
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
    if (!hairScalpRenderer)
        if (engine::MeshFilter* scalp = HairStats::hairScalp.get())
            hairScalpRenderer = scalp->node().GetComponent<engine::MeshRenderer>();
}

// ---- per frame ----

void HairBehaviourController::Update() {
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

    if (TutorialController::Instance() && pointerIsOverUiObject) return;
    if (GameManager::pauseExecution) {
        Raycaster::closestPoints.Clear();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        soundPlayed = false;
        if (auto* trail = trailRenderer.get()) {
            trail->SetEnabled(false);
            trail->node().transform().SetPosition(screenToWorldMousePos);
        }
        Raycaster::closestPoints.Clear();
        if (pointerIsOverUiObject) {
            canAct = false;
            return;
        }
    }
    if (Input::GetMouseButton(0) && !pointerIsOverUiObject) {
        SetDrag(hairDragWhenLoose);
        canAct = true;
    }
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
        const bool ownLoops = actionIndex == static_cast<int>(Action::wash) || actionIndex == static_cast<int>(Action::dry);
        if (!Input::GetMouseButton(0) && !ownLoops)
            if (auto* s = Sounds()) s->StopAllLoopingToolInActionSounds();
        currentActions[static_cast<size_t>(actionIndex)]();
    }
    // Foam following its points joins with the shampoos.
}

void HairBehaviourController::UpdateEyes() {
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
        if (hc && hc->variableForce) continue;
        if (RigidBody2D* b = HairPointIndex::Body(static_cast<int>(i))) b->SetFreezeRotation(value);
    }
}

void HairBehaviourController::ResetTriggers(bool value) {
    for (const auto& ref : HairStats::hairCreators) {
        if (HairCreator* hc = ref.get()) {
            hc->isInteracting = value;
            hc->numDraggedPoints = 0;
        }
    }
}

void HairBehaviourController::TargetFollow(Vec3 target, float speed) {
    Node* eyes = eyesTargetTransform.get();
    if (!eyes) return;
    eyes->transform().SetPosition(Lerp(eyes->transform().position(), target, Clamp01(Time::deltaTime() * speed)));
}

engine::Sequence HairBehaviourController::ContinueForce() {
    inertiaIsRunning = true;
    float t = 0;
    while (t < inertiaTime) {
        t += Time::deltaTime();
        const float divisor = touchDuration < SHORT_FLICK ? touchDuration * t : t;
        for (int p : Raycaster::closestPoints.points()) {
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
    canAnimate = false;
    co_await engine::Seconds{seconds};
    canAnimate = true;
}

void HairBehaviourController::StopInertia() {
    if (!inertiaIsRunning) return;
    Raycaster::closestPoints.Clear();
    StopSequence(lastInertia_);
    lastInertia_ = {};
    ClearForces();
    inertiaIsRunning = false;
}

void HairBehaviourController::ClearForces() { std::fill(hasForce.begin(), hasForce.end(), 0); }

// One slot per active point, made when the loaded hair changes (never while brushing).
void HairBehaviourController::EnsureForceSlots() {
    const size_t n = HairStats::activePointsRb.size();
    if (forces.size() == n) return;
    forces.assign(n, Vec2{});
    hasForce.assign(n, 0);
    Raycaster::closestPoints.Reserve(n);
}

// ---- tints ----

Color32 HairBehaviourController::StrandTint(HairCreator& hc) {
    engine::MeshRenderer* r = hc.meshRenderer.get();
    return r && r->sharedMaterial() ? r->sharedMaterial()->GetColor32(tintColor) : hc.currentMaterialColor;
}

void HairBehaviourController::SetStrandTint(HairCreator& hc, Color32 tint) {
    if (engine::MeshRenderer* r = hc.meshRenderer.get(); r && r->sharedMaterial()) r->material()->SetColor32(tintColor, tint);
    hc.currentMaterialColor = tint;
}

Color32 HairBehaviourController::ScalpTint() const {
    engine::MeshRenderer* r = hairScalpRenderer.get();
    return r && r->sharedMaterial() ? r->sharedMaterial()->GetColor32(tintColor) : dryHairColor;
}

void HairBehaviourController::SetScalpTint(Color32 tint) {
    if (engine::MeshRenderer* r = hairScalpRenderer.get()) r->material()->SetColor32(tintColor, tint);
}

// ---- character reactions ----

void HairBehaviourController::PlayReaction(std::string_view name, int from, int to, bool loop) {
    DynamicAnimationsController* d = dac.get();
    if (!d) return;
    if (from == to)
        d->Play(name, from, loop);
    else
        d->Play(name, from, to, loop);
}

void HairBehaviourController::EyesFollowAnimation(bool follow) {
    DynamicAnimationsController* d = dac.get();
    if (!d) return;
    if (follow) {
        d->StopLooking();
    } else if (Node* eyes = eyesTargetTransform.get()) {
        d->LookAt(eyes->transform().position());
    }
}

// ---- brush ----

void HairBehaviourController::BrushHair() {
    auto& picked = Raycaster::closestPoints;
    if (Input::GetMouseButtonDown(0)) {
        touchDuration = 0;
        SetDrag(hairDragWhenBrushing);
        StopInertia();
        if (canAnimate) {
            PlayReaction("Brush", 1, 3, false);
            animationDelay_ = StartSequence(WaitForAnimationsDelay(ANIMATION_DELAY));
        }
    }
    if (Input::GetMouseButton(0) && canAct && !picked.empty()) {
        touchDuration += Time::deltaTime();
        SetDrag(hairDragWhenBrushing);
        if (!soundPlayed) {
            if (auto* s = Sounds()) s->PlayRandom("BrushInAction");
            soundPlayed = true;
        }
        const Vec3 touch = screenToWorldMousePos;
        const float screenFactor = defaultScreenSize > 0 ? screenSizeInInches / defaultScreenSize : 1.0f;
        // The pick spreads during the loop; only the points picked before it are pulled this frame.
        const size_t count = picked.size();
        for (size_t k = 0; k < count; ++k) {
            const int p = picked.points()[k];
            RigidBody2D* body = HairPointIndex::Body(p);
            HairCreator* hc = HairPointIndex::StrandOf(p);
            if (!body || !hc) continue;
            currentHc = hc;
            const Vec3 at = body->transform().position();
            const int root = HairPointIndex::RootOf(p);
            RigidBody2D* rootBody = root >= 0 ? HairPointIndex::Body(root) : nullptr;
            const float r = rootBody ? SqrPlanar(rootBody->transform().position(), touch) : 0.0f;
            const float d = SqrPlanar(at, touch);
            const int child = HairPointIndex::ChildOf(p);
            if (r > rootDistanceForStraightening && d > pointDistanceForStraightening && child >= 0 && picked.Add(child))
                ++hc->numDraggedPoints;
            const float c = std::clamp(d, minForceDistance, maxForceDistance);
            float f = std::sqrt(forceFadeMultiplier * static_cast<float>(hc->numDraggedPoints));
            if (!(f > 0)) f = 1;
            const Vec2 force = (touch.xy() - at.xy()) * (c * hc->forceMultiplyer * globalForceMultiplyer / f);
            forces[static_cast<size_t>(p)] = force;
            hasForce[static_cast<size_t>(p)] = 1;
            body->AddForce(force * screenFactor);
            followTarget = true;
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        if (!picked.empty() && touchDuration > MIN_INERTIA_TOUCH) lastInertia_ = StartSequence(ContinueForce());
        ResetTriggers(false);
    }
}

// ---- shower and dryer ----

// Their looping sound starts once per touch, never for a touch over a control.
void HairBehaviourController::StartToolLoop(const char* sound) {
    if (soundPlayed || pointerIsOverUiObject) return;
    if (auto* s = Sounds()) s->PlayWithPreLoop(sound);
    soundPlayed = true;
}

void HairBehaviourController::StopToolLoop(const char* sound, engine::ParticleSystem* particles) {
    if (soundPlayed) {
        if (auto* s = Sounds()) s->StopWithPostLoop(sound, true);
        soundPlayed = false;
    }
    if (particles) particles->emission.rateOverTime = 0;
}

Color32 HairBehaviourController::WashStep(Color32 c, Color32 target, float fraction) {
    const Color32 next = Color32::Lerp(c, target, fraction);
    return next == c ? target : next;
}

void HairBehaviourController::WashHair() {
    if (Input::GetMouseButtonDown(0)) {
        StopInertia();
        lerpTimer = 0;
    }
    if (Input::GetMouseButton(0) && canAct) {
        StartToolLoop("ShowerInAction");
        float showerX = screenToWorldMousePos.x;
        if (Node* head = showerHead.get()) {
            Vec3 p = head->transform().position();
            const float to = std::clamp(screenToWorldMousePos.x, minShowerXPos, maxShowerXPos);
            p.x += (to - p.x) * Clamp01(showerHeadSpeed * Time::deltaTime());
            head->transform().SetPosition(p);
            showerX = p.x;
        }
        if (auto* water = showerParticleSystem.get()) water->emission.rateOverTime = initialEmissionRate;
        for (const auto& ref : HairStats::activePointsRb) {
            RigidBody2D* b = ref.get();
            if (!b) continue;
            if (std::abs(b->transform().position().x - showerX) < showerWidth) {
                b->SetLinearDrag(hairDragWhenLoose);
                b->AddForce({0, -showerForce});
            } else {
                b->SetLinearDrag(hairDragWhenStationary);
            }
        }
        WashStrands(showerX);
        WashScalp(showerX);
        SetScalpTint(Color32::Lerp(ScalpTint(), wetHairColorFront, lerpTimer));
        followTarget = true;
        lerpTimer += gettingWetSpeed * Time::deltaTime();
        // Foam rinsing joins with the shampoos.
    }
    if (Input::GetMouseButtonUp(0)) StopToolLoop("ShowerInAction", showerParticleSystem.get());
}

void HairBehaviourController::WashStrands(float showerX) {
    const Color32 clean = NaturalHairColor();
    const float fraction = colorWashSpeed * Time::deltaTime();
    for (const auto& ref : HairStats::hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc || !hc->node().activeInHierarchy()) continue;
        const engine::Transform& t = hc->node().transform();
        const size_t n = std::min(hc->verts.size(), hc->colors.size());
        for (size_t i = 0; i < n; ++i) {
            if (hc->colors[i] == clean) continue;
            if (std::abs(t.TransformPoint(hc->verts[i]).x - showerX) >= showerWidth) continue;
            hc->colors[i] = WashStep(hc->colors[i], clean, fraction);
        }
        // The tint follows the strand's root, not its tip.
        if (std::abs(t.position().x - showerX) < showerWidth)
            SetStrandTint(*hc, Color32::Lerp(StrandTint(*hc), hc->isBackHair ? wetHairColorBack : wetHairColorFront, lerpTimer));
    }
}

void HairBehaviourController::WashScalp(float showerX) {
    engine::MeshFilter* scalp = HairStats::hairScalp.get();
    if (!scalp || !scalp->mesh) return;
    const Color32 clean = NaturalHairColor();
    const float fraction = colorWashSpeed * Time::deltaTime();
    const std::vector<Vec3>& vertices = scalp->mesh->vertices();
    const engine::Transform& t = scalp->node().transform();
    const size_t n = std::min(vertices.size(), scalpColors.size());
    bool changed = false;
    for (size_t i = 0; i < n; ++i) {
        if (scalpColors[i] == clean) continue;
        if (std::abs(t.TransformPoint(vertices[i]).x - showerX) >= showerWidth) continue;
        const Color32 next = Color32::Lerp(scalpColors[i], clean, fraction);
        // A snap to the clean colour reaches the mesh with the next change.
        if (next == scalpColors[i]) {
            scalpColors[i] = clean;
        } else {
            scalpColors[i] = next;
            changed = true;
        }
    }
    if (changed) scalp->mesh->SetColors(scalpColors);
}

// ---- hair dryer ----

int HairBehaviourController::DryerReactionIndex(float angle) {
    if (angle > -65 && angle < 65) return 2;
    if (angle < -115 || (angle >= 115 && angle <= 180)) return 1;
    return 3;
}

void HairBehaviourController::DryHair() {
    if (Input::GetMouseButtonDown(0)) {
        StopInertia();
        SetDrag(hairDragWhenLoose);
        lerpTimer = 0;
    }
    if (Input::GetMouseButton(0) && canAct) {
        StartToolLoop("HairDryerInAction");
        for (const auto& ref : HairStats::hairCreators)
            if (HairCreator* hc = ref.get(); hc && hc->node().activeInHierarchy())
                SetStrandTint(*hc, Color32::Lerp(StrandTint(*hc), hc->isBackHair ? hc->backHairColor : hc->frontHairColor, lerpTimer));
        if (auto* wind = dryerParticleSystem.get()) wind->emission.rateOverTime = initialEmissionRate;
        Node* wind = windWrapper.get();
        Node* target = dryerTargetTransform.get();
        float angle = 0;
        if (wind && target) {
            const Vec3 w = wind->transform().position(), g = target->transform().position();
            angle = std::atan2(g.y - w.y, g.x - w.x) * 180.0f / 3.14159265358979f;
        }
        SetScalpTint(Color32::Lerp(ScalpTint(), dryHairColor, lerpTimer));
        PlayReaction("HairDryer", DryerReactionIndex(angle), DryerReactionIndex(angle), true);
        if (wind) {
            wind->transform().SetEulerAngles({0, 0, angle});
            wind->transform().SetPosition(screenToWorldMousePos);
        }
        const Vec3 touch = screenToWorldMousePos;
        for (const auto& ref : HairStats::activePointsRb) {
            if (RigidBody2D* b = ref.get()) {
                const Vec3 p = b->transform().position();
                b->AddForce({p.x - dryerForce * touch.x, p.y - dryerForce * touch.y});
            }
        }
        followTarget = true;
        lerpTimer += dryingSpeed * Time::deltaTime();
    }
    if (Input::GetMouseButtonUp(0)) StopToolLoop("HairDryerInAction", dryerParticleSystem.get());
}

engine::Sequence HairBehaviourController::MakeScalpDry(float duration) {
    const Color32 start = ScalpTint();
    float t = 0;
    while (t < duration) {
        co_await engine::EndOfFrame{};
        t += Time::deltaTime();
        SetScalpTint(Color32::Lerp(start, dryHairColor, t / duration));
    }
}

// ---- colour painting ----

void HairBehaviourController::CalculateColors(const Node& node, const std::vector<Vec3>& vertices,
                                              std::vector<Color32>& colors, int index, float speed, Color32 finalColor,
                                              Vec3 position, float sqrRadius, bool playParticles) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size() || static_cast<size_t>(index) >= colors.size()) return;
    const Vec3 v = node.transform().TransformPoint(vertices[static_cast<size_t>(index)]);
    const float d = SqrPlanar(v, position);
    if (d >= sqrRadius) return;
    if (auto* palette = paletteSlider.get()) palette->SlidePaletteOut(false);
    if (playParticles)
        if (auto* spray = coloringParticles.get()) spray->emission.rateOverTime = coloringParticlesEmission;
    // At the position itself the fraction is infinite: the final colour at once.
    const float nearest = std::min(d, minColoringDistanceClamp);
    const float fraction = nearest > 0 ? Time::deltaTime() * speed / nearest : 1.0f;
    colors[static_cast<size_t>(index)] = Color32::Lerp(colors[static_cast<size_t>(index)], finalColor, fraction);
    tempColor = colors[static_cast<size_t>(index)];
}

// ---- hair grower ----

int HairBehaviourController::GrowLengthClass(int points, int initial) {
    if (points <= initial / 3) return 0;
    return points <= 2 * initial / 3 ? 1 : 2;
}

int HairBehaviourController::CutLengthClass(int points, int initial) {
    if (points < initial / 3) return 0;
    return points < 2 * initial / 3 ? 1 : 2;
}

void HairBehaviourController::ChangeHairMaterial(HairCreator& hc, int lengthClass) {
    hc.chosenTextureLength = std::clamp(lengthClass, 0, HairCreator::TOTAL_MATERIAL_SIZES - 1);
    engine::MeshRenderer* r = hc.meshRenderer.get();
    HairCreator::MaterialPtr chosen = hc.ChosenMaterial();
    if (!r || !chosen) return;
    hc.UseMaterialPicture(chosen);
    r->material()->SetColor32(tintColor, hc.currentMaterialColor);
}

void HairBehaviourController::RotateHair(Node& node) {
    const float step = Clamp01(Time::deltaTime());
    for (Node* n = &node; n && n->childCount() > 0; n = n->GetChild(0)) {
        if (n->tag == "FirstPoint") continue;
        float angle = n->transform().localEulerAngles().z;
        if (angle > 180) angle -= 360;
        n->transform().SetLocalEulerAngles({0, 0, angle + (15 - angle) * step});
    }
}

Color32 HairBehaviourController::NaturalHairColor() const {
    const Character* character = characterInfo.get();
    return character ? character->defaultHairColor : Color32{255, 255, 255, 255};
}

void HairBehaviourController::PaintScalp(Vec3 position, float speed, Color32 finalColor, float sqrRadius,
                                         bool playParticles) {
    engine::MeshFilter* scalp = HairStats::hairScalp.get();
    if (!scalp || !scalp->mesh) return;
    const std::vector<Vec3>& vertices = scalp->mesh->vertices();
    const int n = static_cast<int>(std::min(vertices.size(), scalpColors.size()));
    for (int i = 0; i < n; ++i)
        CalculateColors(scalp->node(), vertices, scalpColors, i, speed, finalColor, position, sqrRadius, playParticles);
    scalp->mesh->SetColors(scalpColors);
}

void HairBehaviourController::ColorScalpAround(Vec3 position) {
    PaintScalp(position, scalpColoringSpeed / 10, NaturalHairColor(), 0.15f, false);
}

void HairBehaviourController::GrowStrand(HairCreator& hc) {
    const float g = Time::deltaTime() * hairGrowingSpeed;
    Node* root = hc.node().childCount() > 0 ? hc.node().GetChild(0) : nullptr;
    const Vec3 rootAt = root ? root->transform().position() : hc.node().transform().position();
    for (Node* n = root; n; n = n->childCount() > 0 ? n->GetChild(0) : nullptr) {
        const Vec3 s = n->transform().localScale();
        // A factor whose next step would reach the limit stays where it is.
        if (!(s.x + g < growLimit)) continue;
        if (!soundPlayed) {
            if (auto* sounds = Sounds()) sounds->PlayWithPreLoop("HairGrowerInAction");
            soundPlayed = true;
        }
        n->transform().SetLocalScale({s.x + g, s.y + g, s.z + g});
        ColorScalpAround(rootAt);
        RotateHair(*n);
        for (const auto& ref : hc.sparkleSystems)
            if (engine::ParticleSystem* ps = ref.get()) ps->Play(false);
    }
    hc.RecalculateMass();
    hc.RecalculateCurrentPointsCount();
    ChangeHairMaterial(hc, GrowLengthClass(hc.maxPointsCount, hc.initialPointsCount));
    followTarget = true;
}

void HairBehaviourController::GrowHair() {
    auto& picked = Raycaster::closestPoints;
    if (Input::GetMouseButtonDown(0)) {
        PlayReaction("HairGrow", 1, 3, false);
        StopInertia();
        if (!picked.empty()) {
            if (auto* sounds = Sounds()) sounds->PlayWithPreLoop("HairGrowerInAction");
            soundPlayed = true;
        }
    }
    FreezeRotation(true);
    if (Input::GetMouseButton(0) && canAct) {
        for (int p : picked.points()) {
            HairCreator* hc = HairPointIndex::StrandOf(p);
            // Each strand grows once per frame, however many of its points are picked.
            if (!hc || hc->isInteracting) continue;
            hc->isInteracting = true;
            currentHc = hc;
            GrowStrand(*hc);
        }
    }
    ResetTriggers(false);
}

// ---- scissors ----

void HairBehaviourController::SetCuttingParticlesOrder(int order) { cuttingOrder_ = order; }

Color32 HairBehaviourController::ClippingColor(HairCreator& hc, Vec3 at) const {
    Color32 found{0, 0, 0, 0};
    const engine::Transform& t = hc.node().transform();
    const size_t n = std::min(hc.verts.size(), hc.colors.size());
    // Root to tip; the last vertex near the cut wins.
    for (size_t i = 0; i < n; ++i)
        if (const Vec3 d = t.TransformPoint(hc.verts[i]) - at; Vec3::Dot(d, d) < 0.4f) found = hc.colors[i];
    return found;
}

void HairBehaviourController::ThrowClippings(Vec3 at, Color32 color) {
    for (const engine::Template* t : {cuttingParticles1, cuttingParticles2}) {
        if (!t) continue;
        Node* burst = engine::Resources::Instantiate(*t, at, {0, 0, 0});
        if (!burst) continue;
        for (auto* ps : burst->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            ps->main.startColor = ps->main.startColor2 = engine::Color::From32(color);
            ps->sortingOrder = cuttingOrder_;
        }
    }
}

void HairBehaviourController::CutAt(int point) {
    RigidBody2D* body = HairPointIndex::Body(point);
    HairCreator* hc = HairPointIndex::StrandOf(point);
    if (!body || !hc) return;
    Node& n = body->node();
    // Only "1" to "9" are cut: never the "Root", the tip or the points from "10" on.
    if (n.childCount() == 0 || n.name.size() != 1 || n.name[0] < '1' || n.name[0] > '9') return;
    if (n.transform().lossyScale() == Vec3{0, 0, 0}) return;
    if (auto* sounds = Sounds()) sounds->PlayOnce("ScissorsInAction");
    currentHc = hc;
    for (Node* c = &n; c; c = c->childCount() > 0 ? c->GetChild(0) : nullptr) c->transform().SetLocalScale({0, 0, 0});
    hc->maxPointsCount = static_cast<int>(std::floor(hc->pointsPerSegment * static_cast<float>(n.name[0] - '1')));
    ChangeHairMaterial(*hc, CutLengthClass(hc->maxPointsCount, hc->initialPointsCount));
    hc->RecalculateMass();
    hc->RecalculateCurrentPointsCount();
    const Vec3 at = n.transform().position();
    SetCuttingParticlesOrder(hc->isBackHair ? 0 : 100);
    ThrowClippings(at, ClippingColor(*hc, at));
    followTarget = true;
}

void HairBehaviourController::CutHair() {
    engine::TrailRenderer* trail = trailRenderer.get();
    if (trail) trail->node().transform().SetPosition(screenToWorldMousePos);
    if (Input::GetMouseButtonDown(0)) {
        if (canAnimate) {
            PlayReaction("Scissors", 1, 3, false);
            animationDelay_ = StartSequence(WaitForAnimationsDelay(ANIMATION_DELAY));
        }
        if (trail) trail->SetEnabled(true);
        StopInertia();
    }
    if (Input::GetMouseButton(0) && canAct) {
        cuttingSelected = true;
        if (trail && !trail->enabled()) trail->SetEnabled(true);
        for (int p : Raycaster::closestPoints.points()) CutAt(p);
        // Foam on cut hair pops with the shampoos.
    }
    Raycaster::closestPoints.Clear();
}

// ---- colour spray ----

void HairBehaviourController::ColorHair() {
    auto& picked = Raycaster::closestPoints;
    engine::ParticleSystem* spray = coloringParticles.get();
    const Vec3 touch = screenToWorldMousePos;
    if (Input::GetMouseButtonDown(0)) {
        PlayReaction("Colors", 1, 3, false);
        StopInertia();
        if (spray) spray->node().transform().SetPosition(touch);
    }
    if (Input::GetMouseButton(0) && canAct) {
        Consumable* supply = coloringConsumable.get();
        if (!picked.empty() && supply && supply->fillAmount <= 0) {
            // Empty: nothing is painted, the refill panel opens, the picked set stays.
            if (spray) spray->emission.rateOverTime = 0;
            supply->ShowRefillPanel();
            return;
        }
        if (spray) {
            const engine::Color c = engine::Color::From32(color);
            if (!(spray->main.startColor.To32() == color)) spray->main.startColor = spray->main.startColor2 = c;
            engine::Transform& st = spray->node().transform();
            st.SetPosition(Lerp(st.position(), {touch.x, touch.y, 0}, Clamp01(coloringParticlesFollowSpeed * Time::deltaTime())));
        }
        if (!picked.empty()) {
            if (supply) supply->ConsumeFillAmountBy(Time::deltaTime() * coloringConsumingSpeed);
            if (auto* sounds = Sounds()) sounds->PlayOnce("ColoringInAction");
            // A strand with several picked points is painted once per point.
            for (int p : picked.points()) {
                HairCreator* hc = HairPointIndex::StrandOf(p);
                if (!hc) continue;
                currentHc = hc;
                const int n = static_cast<int>(hc->verts.size());
                for (int i = 0; i < n; ++i)
                    CalculateColors(hc->node(), hc->verts, hc->colors, i, hairColoringSpeed, color, touch,
                                    COLORING_SQR_RADIUS, true);
            }
            PaintScalp(touch, scalpColoringSpeed, color, COLORING_SQR_RADIUS, true);
            // Foam under the spray pops with the shampoos.
            followTarget = true;
        }
    }
    picked.Clear();
}

// ---- texture tools ----

void HairBehaviourController::ChangeHairAppearance(int textureType) {
    auto& picked = Raycaster::closestPoints;
    if (Input::GetMouseButtonDown(0)) {
        PlayReaction("Styling", 1, 3, false);
        StopInertia();
    }
    if (Input::GetMouseButton(0) && canAct) {
        for (int p : picked.points()) {
            HairCreator* hc = HairPointIndex::StrandOf(p);
            // A strand whose material is fading takes no new one.
            if (!hc || hc->isInteracting) continue;
            currentHc = hc;
            for (const auto& ref : hc->particleSystems) {
                engine::ParticleSystem* ps = ref.get();
                if (!ps || ps->isPlaying() || !(ps->node().transform().lossyScale().x > 0)) continue;
                ps->Play(false);
                if (auto* sounds = Sounds()) sounds->PlayOnce("TexturerInAction");
            }
            hc->chosenTextureType = textureType;
            // One scalp drying at a time (it lasts a second).
            if (scalpDryStarted_ < 0 || Time::time() - scalpDryStarted_ >= 1.0) {
                scalpDryStarted_ = Time::time();
                StopSequence(scalpDrying_);
                scalpDrying_ = StartSequence(MakeScalpDry(1));
            }
            if (!hc->changed) hc->StartSequence(hc->ChangeMaterial(TEXTURE_FADE_OUT, TEXTURE_FADE_IN, hc->ChosenMaterial()));
            // Foam on re-textured strands pops with the shampoos.
            followTarget = true;
        }
    }
    picked.Clear();
}

}  // namespace hairsalon

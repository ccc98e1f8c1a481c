/*
 * Builds the hair-styling part of the salon: the controller with its tuning, the picking, and the
 * shower, dryer, finger trail and brush it drives. BuildStyling puts the logic components on one
 * node, and the helpers create the visible tools and store pointers to them in the controller,
 * which therefore has to exist first. Emitters and the trail start idle and wait for the
 * controller to use them. The main camera must already be in the scene, and the order in which
 * components are created matters for both the frame and the start-up.
 */
#include "content/scenes/SalonStyling.h"

#include <string>

#include "content/art/SceneArt.h"
#include "content/art/ToolArt.h"
#include "content/scenes/HairstylingSceneTuning.h"
#include "content/scenes/ToolCursor.h"
#include "content/ui/SlideTweens.h"
#include "content/ui/UiKit.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/hair/ActionsController.h"
#include "src/hair/FoamPool.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairParticlesController.h"
#include "src/hair/Raycaster.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"

namespace content {
namespace {
namespace t = salon_tuning;
using engine::Node;
using engine::ParticleSystem;
using hairsalon::ActionsController;
using hairsalon::HairBehaviourController;
using Action = ActionsController::Action;

// Draw orders in "Default": the tools pass in front of the hair (front strands take up to 99).
constexpr int kWaterOrder = 120, kShowerOrder = 121, kWindOrder = 122, kTrailOrder = 123, kCursorOrder = 124;

// Copies the salon's constants over the controller's public fields. A value added to the tuning
// header has no effect until it is also assigned here.
void SetTuning(HairBehaviourController& c) {
    c.hairDragWhenBrushing = t::kHairDragWhenBrushing;
    c.hairDragWhenLoose = t::kHairDragWhenLoose;
    c.hairDragWhenStationary = t::kHairDragWhenStationary;
    c.globalForceMultiplyer = t::kGlobalForceMultiplyer;
    c.forceFadeMultiplier = t::kForceFadeMultiplier;
    c.minForceDistance = t::kMinForceDistance;
    c.maxForceDistance = t::kMaxForceDistance;
    c.pointDistanceForStraightening = t::kPointDistanceForStraightening;
    c.rootDistanceForStraightening = t::kRootDistanceForStraightening;
    c.defaultScreenSize = t::kDefaultScreenSize;
    c.inertiaTime = t::kInertiaTime;
    c.eyesFollowSpeed = t::kEyesFollowSpeed;
    c.gettingWetSpeed = t::kGettingWetSpeed;
    c.colorWashSpeed = t::kColorWashSpeed;
    c.showerForce = t::kShowerForce;
    c.showerHeadSpeed = t::kShowerHeadSpeed;
    c.minShowerXPos = t::kMinShowerXPos;
    c.maxShowerXPos = t::kMaxShowerXPos;
    c.showerWidth = t::kShowerWidth;
    c.dryingSpeed = t::kDryingSpeed;
    c.dryerForce = t::kDryerForce;
    c.hairGrowingSpeed = t::kHairGrowingSpeed;
    c.growLimit = t::kGrowLimit;
    c.hairColoringSpeed = t::kHairColoringSpeed;
    c.scalpColoringSpeed = t::kScalpColoringSpeed;
    c.coloringConsumingSpeed = t::kColoringConsumingSpeed;
    c.coloringParticlesFollowSpeed = t::kColoringParticlesFollowSpeed;
    c.coloringParticlesEmission = t::kColoringParticlesEmission;
    c.minColoringDistanceClamp = t::kMinColoringDistanceClamp;
    c.shampooConsumingSpeed = t::kShampooConsumingSpeed;
    c.minDistanceToFoamObject = t::kMinDistanceToFoamObject;
}

// Idle until a tool turns its rate up.
ParticleSystem* AddEmitter(Node& node, int order) {
    // The system plays from the start but emits nothing at a rate of 0, so a tool only has to
    // change the rate. World simulation lets particles already in the air keep their own path when
    // the head or the wrapper moves. The soft dot is a default that the caller may replace, as the
    // dryer does.
    auto* ps = node.AddComponent<ParticleSystem>();
    ps->SetSortingLayerName("Default");
    ps->sortingOrder = order;
    ps->emission.rateOverTime = 0;
    ps->main.playOnAwake = true;
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->texture = SoftDotTexture();
    return ps;
}

// The shower: a wrapper slides in and out (tween 1 shows, 0 hides); the head glides along x.
Node* BuildShower(engine::Scene& scene, HairBehaviourController& c) {
    // Two nodes keep two motions apart: the slide tween writes the wrapper's position and the
    // glide writes the head's, so neither overwrites the other. The wrapper is returned because it
    // carries the tweens that ActionsController needs.
    Node* wrapper = scene.CreateNode("ShowerHeadWrapper");
    wrapper->transform().SetLocalPosition({0, t::kShowerHiddenY, 0});
    AddSlideTweens(*wrapper, {.hidden = {0, t::kShowerHiddenY, 0},
                              .shown = {0, t::kShowerShownY, 0},
                              .duration = t::kShowerSlideTime,
                              .hideEase = engine::Ease::InQuad,
                              .showEase = engine::Ease::OutBack,
                              .doNotWaitForComplete = true});
    Node* head = Node::Create("ShowerHead", wrapper);
    AddSprite(*head, ShowerHeadTexture(), "Default", kShowerOrder, {0.5f, 0.12f});
    Node* water = Node::Create("ShowerParticles", head);
    auto* ps = AddEmitter(*water, kWaterOrder);
    // With drops living about 1 second, a cap of 160 holds the steady flow to roughly 160 drops a
    // second; a higher emission rate needs a higher cap.
    ps->main.maxParticles = 160;
    ps->main.startLifetime = {0.9f, 1.1f};
    // Even the slowest, shortest-lived drop covers about 4 units (4.5 x 0.9) before gravity adds
    // to it.
    ps->main.startSpeed = {4.5f, 6.0f};
    ps->main.startSize = {0.14f, 0.22f};
    ps->main.startColor = {0.45f, 0.75f, 1.0f, 0.95f};
    ps->main.startColor2 = {0.75f, 0.9f, 1.0f, 0.95f};
    ps->main.gravityModifier = 0.6f;
    ps->shape.direction = {0, -1};
    ps->shape.spread = 18;
    // A wide, nearly flat source makes the water leave along the head's width instead of from a
    // point.
    ps->shape.size = {1.3f, 0.05f};
    ps->overLifetime.endColor = {1, 1, 1, 0.2f};
    c.showerHead = head;
    c.showerParticleSystem = ps;
    return wrapper;
}

// The dryer's wind blows along the wrapper's x axis, which the dryer turns towards its target.
void BuildDryer(engine::Scene& scene, HairBehaviourController& c) {
    // Wind and dryer picture share this wrapper, so one rotation aims both.
    Node* wind = scene.CreateNode("WindWrapper");
    auto* ps = AddEmitter(*wind, kWindOrder);
    ps->texture = StreakTexture();
    // Lives average about 0.43 seconds, so 90 particles allow a steady rate of roughly 210 a
    // second.
    ps->main.maxParticles = 90;
    ps->main.startLifetime = {0.35f, 0.5f};
    ps->main.startSpeed = {7.0f, 9.0f};
    ps->main.startSize = {0.25f, 0.4f};
    ps->main.startColor = {1, 1, 1, 0.75f};
    ps->main.startColor2 = {1.0f, 0.95f, 0.8f, 0.6f};
    ps->shape.direction = {1, 0};
    ps->shape.spread = 24;
    ps->overLifetime.endColor = {1, 1, 1, 0};
    ps->overLifetime.endSize = 1.6f;
    c.windWrapper = wind;
    c.dryerParticleSystem = ps;
    // The dryer itself sits behind the wind, its nozzle where the wind starts.
    Node* dryer = Node::Create("HairDryerPicture", wind);
    auto* picture = AddSprite(*dryer, IconSprite(Icon::HairDryer, t::kCursorPixels, t::kDryerPictureColor)->texture(),
                              "Default", kCursorOrder, {0.16f, 0.63f});
    picture->flipX = true;
    dryer->transform().SetLocalScale({t::kCursorScale, t::kCursorScale, 1});
    auto* cursor = dryer->AddComponent<ToolCursor>();
    cursor->controller = &c;
    cursor->action = static_cast<int>(Action::dry);
    // The picture gets its place from the wind wrapper it hangs under, so it must not chase the
    // finger as well.
    cursor->followTouch = false;
    cursor->keepUpright = true;
    // No pointer to these two nodes is kept here, so they can only be reached through the scene;
    // renaming them would break a search by name.
    Node* follower = scene.CreateNode("HairFollower");
    Node* target = Node::Create("DryerTarget", follower);
    // This sets the world position after parenting, so the target starts at this exact spot
    // whatever the follower's own place, and moves along with the follower from then on.
    target->transform().SetPosition(t::kDryerTarget);
}

void BuildTrail(engine::Scene& scene, HairBehaviourController& c) {
    Node* node = scene.CreateNode("FingerTrail");
    auto* trail = node->AddComponent<engine::TrailRenderer>();
    trail->SetSortingLayerName("Default");
    trail->sortingOrder = kTrailOrder;
    // The tail shows the last quarter second of movement: a finger moving at 8 units a second
    // draws about 2 units, thinning and fading towards its end.
    trail->time = 0.25f;
    trail->startWidth = 0.22f;
    trail->endWidth = 0.02f;
    trail->startColor = {1, 1, 1, 0.8f};
    trail->endColor = {1, 0.85f, 0.95f, 0};
    // Off until the controller, which gets the pointer below, turns it on.
    trail->SetEnabled(false);
    c.trailRenderer = trail;
}

// The brush under the finger, its bristles on the touch.
void BuildBrushPicture(engine::Scene& scene, HairBehaviourController& c) {
    Node* brush = scene.CreateNode("BrushPicture");
    AddSprite(*brush, IconSprite(Icon::Brush, t::kCursorPixels, t::kBrushPictureColor)->texture(), "Default",
              kCursorOrder, {0.5f, 0.8f});
    brush->transform().SetLocalScale({t::kCursorScale, t::kCursorScale, 1});
    // followTouch keeps its default here, unlike on the dryer, since this picture goes with the
    // finger.
    auto* cursor = brush->AddComponent<ToolCursor>();
    cursor->controller = &c;
    cursor->action = static_cast<int>(Action::brush);
}

}  // namespace

// Call this once the scene has its "Main Camera". The controller is created before the helpers
// because they fill in its fields, and the shower before ActionsController because that takes the
// wrapper's tweens.
void BuildStyling(engine::Scene& scene) {
    Node* node = scene.CreateNode("HairBehaviourController");
    node->AddComponent<hairsalon::FoamPool>()->maxAlive = t::kMaxFoamAlive;
    // The controller runs before the picking in every frame (creation order).
    auto* c = node->AddComponent<HairBehaviourController>();
    SetTuning(*c);
    Node* camera = scene.Find("Main Camera");
    // Without a camera node both the controller and the picking get a null camera; the picking
    // copies the controller's pointer so the two always start with the same one.
    c->mainCamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
    auto* picking = node->AddComponent<hairsalon::Raycaster>();
    picking->mainCamera = c->mainCamera;
    picking->hbc = c;
    picking->scalpRadius = t::kScalpRadius;
    Node* shower = BuildShower(scene, *c);
    BuildDryer(scene, *c);
    BuildTrail(scene, *c);
    BuildBrushPicture(scene, *c);
    // As with the dryer's target, no pointer is kept, so the node's name is the only handle on it.
    scene.CreateNode("EyesTarget")->transform().SetPosition(t::kEyesHome);
    auto* actions = node->AddComponent<ActionsController>();
    actions->hairBehaviourController = c;
    actions->showerHeadAnimator = shower->GetComponent<hairsalon::TweenAnimator>();
    // The radius is static and so outlives the scene; resetting it here keeps a value changed in
    // an earlier visit from carrying over.
    hairsalon::Raycaster::raycastRadius = hairsalon::Raycaster::DEFAULT_RAYCAST_RADIUS;
    // After the controller, whose start clears the foam list this fills with the saved foam.
    scene.CreateNode("HairParticlesController")->AddComponent<hairsalon::HairParticlesController>();
}

}  // namespace content

#include "src/hair/Raycaster.h"

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "src/hair/ActionsController.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointIndex.h"
#include "src/hair/HairStats.h"

namespace hairsalon {

using engine::Input;
using engine::Vec2;

namespace {
constexpr float kMinSwipe = 1e-10f;
// Segments shorter than this count as their start point.
constexpr float kMinSegment = 1e-6f;

const bool kResetRegistered = engine::ResetRegistry::Register("Raycaster", [] {
    Raycaster::closestPoints = {};
    Raycaster::raycastRadius = Raycaster::DEFAULT_RAYCAST_RADIUS;
    Raycaster::touchingScalp = false;
});
}  // namespace

float Raycaster::SqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 line = b - a;
    const float magnitude = line.SqrLength();
    Vec2 nearest = a;
    if (magnitude >= kMinSegment * kMinSegment) {
        const float dot = Vec2::Dot(p - a, line) / magnitude;
        nearest = a + line * std::clamp(dot, 0.0f, 1.0f);
    }
    return (p - nearest).SqrLength();
}

void Raycaster::Update() {
    // Every touch counts its own dragged points: the brush shares its pull out by them, and the
    // other tools would otherwise leave their counts to weaken its next stroke.
    if (Input::GetMouseButtonDown(0))
        for (const auto& ref : HairStats::hairCreators)
            if (HairCreator* hc = ref.get()) hc->numDraggedPoints = 0;
    HairBehaviourController* c = hbc.get();
    if (!mainCamera) mainCamera = engine::Camera::main();
    engine::Camera* cam = mainCamera.get();
    if (!c || !cam || !Input::GetMouseButton(0) || c->actionIndex == static_cast<int>(ActionsController::Action::dry))
        return;
    const Vec2 screen = Input::mousePosition();
    const Vec2 p = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    if (engine::Node* head = HairStats::head.get())
        touchingScalp = (p - head->transform().position().xy()).SqrLength() < scalpRadius;
    // A press starts a new swipe where the finger lands: the last drag's end is no part of it.
    if (Input::GetMouseButtonDown(0)) swipeStart = p;
    swipeEnd = p;
    if (Input::GetMouseButtonDown(0) || c->actionIndex == static_cast<int>(ActionsController::Action::grow) ||
        (p - swipeStart).SqrLength() >= kMinSwipe)
        FindPoints();
    swipeStart = p;
    touchingScalp = false;
}

void Raycaster::FindPoints() {
    HairPointIndex::Refresh();
    const auto& bodies = HairStats::activePointsRb;
    closestPoints.Reserve(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i) {
        engine::RigidBody2D* body = bodies[i].get();
        if (!body) continue;
        if (SqrDistanceToSegment(body->transform().position().xy(), swipeStart, swipeEnd) >= raycastRadius) continue;
        HairCreator* hc = HairPointIndex::StrandOf(static_cast<int>(i));
        // Scissors on the scalp leave the back hair alone.
        if (HairBehaviourController::cuttingSelected && hc && hc->isBackHair && touchingScalp) continue;
        if (hc) ++hc->numDraggedPoints;
        closestPoints.Add(static_cast<int>(i));
    }
}

}  // namespace hairsalon

/*
 * Applies a two-finger gesture to the selected decoration and plays its two ways of leaving.
 * LateUpdate has Calculate write the gesture into static fields, then reads them back for the
 * transform. DropDestroy and Destroy both go through Detach, which clears isSelected and sets
 * leaving_, so that neither a gesture nor a second exit can act on a leaving node. Drop and Fade
 * then run over several frames and destroy the node at their end.
 */
#include "src/decor/DetectTouchMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace hairsalon {

namespace {
constexpr float kPi = 3.14159265358979f;

// Counter-clockwise from +x, 0..360 degrees; a vector too short to point anywhere is 0.
float Angle(engine::Vec2 v) {
    if (v.SqrLength() < 1e-15f) return 0;
    float a = std::atan2(v.y, v.x) * 180.0f / kPi;
    return a < 0 ? a + 360.0f : a;
}

// The shortest signed turn from `from` to `to`, -180..180.
float DeltaAngle(float from, float to) {
    // Going from 350 to 10 gives -340, which the wrap below turns into +20, the short way round.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace

void DetectTouchMovement::Calculate() {
    // Cleared before the early returns, so a frame without a gesture never reuses the values of
    // the last one.
    turnAngleDelta = turnAngle = pinchDistanceDelta = pinchDistance = 0;
    if (engine::Input::touchCount() != 2) return;
    const engine::Touch& t1 = engine::Input::GetTouch(0);
    const engine::Touch& t2 = engine::Input::GetTouch(1);
    if (t1.phase != engine::TouchPhase::Moved && t2.phase != engine::TouchPhase::Moved) return;
    const engine::Vec2 p1 = t1.position, p2 = t2.position;
    // Last frame's finger positions are rebuilt from the deltas, so nothing has to be remembered
    // between frames.
    const engine::Vec2 prev1 = p1 - t1.deltaPosition, prev2 = p2 - t2.deltaPosition;
    pinchDistance = (p1 - p2).Length();
    // Fingers that go from 200 to 250 pixels apart give 50, which PINCH_RATIO turns into 0.15 of
    // scale.
    pinchDistanceDelta = pinchDistance - (prev1 - prev2).Length();
    if (std::fabs(pinchDistanceDelta) > MIN_PINCH_DISTANCE) {
        pinchDistanceDelta *= PINCH_RATIO;
    } else {
        pinchDistance = pinchDistanceDelta = 0;
    }
    turnAngle = Angle(p2 - p1);
    turnAngleDelta = DeltaAngle(Angle(prev2 - prev1), turnAngle);
    if (std::fabs(turnAngleDelta) > MIN_TURN_ANGLE) {
        turnAngleDelta *= PINCH_TURN_RATIO;
    } else {
        turnAngle = turnAngleDelta = 0;
    }
}

void DetectTouchMovement::LateUpdate() {
    if (!isSelected || leaving_) return;
    Calculate();
    engine::Transform& t = transform();
    if (turnAngleDelta != 0)
        t.SetLocalRotation(t.localRotation() * engine::Quat::Euler({0, 0, turnAngleDelta}));
    // This runs without a gesture too: a selected node is always brought within its limits, and
    // its x scale is used for all three axes. minScale must not exceed maxScale, or std::clamp is
    // undefined.
    const float s = std::clamp(t.localScale().x + pinchDistanceDelta, minScale, maxScale);
    t.SetLocalScale({s, s, s});
}

void DetectTouchMovement::Detach() {
    isSelected = false;
    leaving_ = true;
    node().SetParent(nullptr, true);
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetSortingLayerName("AccessoryPicked");
}

void DetectTouchMovement::SetAlpha(float alpha) {
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->color = {1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
}

void DetectTouchMovement::DropDestroy() {
    if (leaving_) return;
    Detach();
    StartSequence(Drop());
}

void DetectTouchMovement::Destroy() {
    if (leaving_) return;
    Detach();
    StartSequence(Fade());
}

engine::Sequence DetectTouchMovement::Drop() {
    const engine::Vec3 start = transform().position();
    // From y 2 the node is back at 2 halfway: 2 - 4 for the fall, + 4 for the arc.
    for (float elapsed = 0; elapsed < DROP_TIME; elapsed += engine::Time::deltaTime()) {
        const float t = elapsed / DROP_TIME;
        // An arc whose top is 4 units above the straight fall.
        transform().SetPosition({start.x, start.y + (DROP_TO_Y - start.y) * t + 16.0f * t * (1 - t), 0});
        SetAlpha(1 - t);
        co_await engine::NextFrame{};
    }
    // The engine:: prefix is needed, as the plain name would find this class's own Destroy, which
    // takes no argument.
    engine::Destroy(&node());
}

engine::Sequence DetectTouchMovement::Fade() {
    for (float elapsed = 0; elapsed < FADE_TIME; elapsed += engine::Time::deltaTime()) {
        SetAlpha(1 - elapsed / FADE_TIME);
        co_await engine::NextFrame{};
    }
    engine::Destroy(&node());
}

}  // namespace hairsalon

/*
 * Pulls physics bodies towards the pressed pointer. Start gathers the dynamic bodies below the
 * node once, so bodies added later are not pulled; Update then applies a force to those in reach
 * on every frame the button is held.
 */
#include "content/dev/FingerPull.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"

namespace content {

void FingerPull::Start() {
    points_.clear();
    for (auto* body : node().GetComponentsInChildren<engine::RigidBody2D>(true))
        if (body->bodyType() == engine::RigidBody2D::BodyType::Dynamic) points_.emplace_back(body);
}

void FingerPull::Update() {
    if (!engine::Input::GetMouseButton(0)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vec2 screen = engine::Input::mousePosition();
    engine::Vec2 finger = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    const float r2 = radius * radius;
    for (auto& ref : points_) {
        engine::RigidBody2D* body = ref.get();
        // A body may have been destroyed or taken out of the simulation since Start.
        if (!body || !body->simulated()) continue;
        engine::Vec2 to = finger - body->position();
        float d2 = to.SqrLength();
        if (d2 > r2) continue;
        // The reach test above keeps this between 0 and 1. With strength 60 and radius 1.2, a body
        // 0.6 away gets 60 * 0.5 = 30.
        float falloff = 1.0f - std::sqrt(d2) / radius;
        body->AddForce(to.Normalized() * (strength * falloff));
    }
}

}  // namespace content

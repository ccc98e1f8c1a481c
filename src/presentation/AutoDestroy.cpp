/*
 * Awake starts the timer for the plain case and Update for the movement-bound one, which polls the
 * body's velocity every frame until it is not exactly zero. Both run DestroyAfter, which waits and
 * then destroys the whole node, not just this component.
 */
#include "src/presentation/AutoDestroy.h"

#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"

namespace hairsalon {

void AutoDestroy::Awake() {
    rb = node().GetComponent<engine::RigidBody2D>();
    hasRigidBody = rb.get() != nullptr;
    if (!destroyAfterMovement) {
        scheduled_ = true;
        StartSequence(DestroyAfter(destroyIn));
    }
}

void AutoDestroy::Update() {
    if (!destroyAfterMovement) return;
    engine::RigidBody2D* body = rb.get();
    if (!body) return;
    const engine::Vec2 v = body->velocity();
    if (v.x == 0 && v.y == 0) return;
    marked = true;
    // The earliest schedule wins.
    if (scheduled_) return;
    // Set before the sequence starts, since the body keeps moving and each later frame would start
    // another timer.
    scheduled_ = true;
    StartSequence(DestroyAfter(destroyIn));
}

engine::Sequence AutoDestroy::DestroyAfter(float seconds) {
    co_await engine::Seconds{seconds};
    engine::Destroy(&node());
}

}  // namespace hairsalon

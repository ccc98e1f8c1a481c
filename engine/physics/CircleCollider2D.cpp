/*
 * Supplies a disc as centre and radius, which the base class scales and turns into a fixture.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    // Zero is accepted, but CreateFixture then makes no fixture, as it needs more than
    // b2_linearSlop.
    if (!std::isfinite(radius) || radius < 0) {
        Log::Warning("CircleCollider2D on \"" + node().name + "\": radius must be >= 0; kept " + std::to_string(radius_));
        return;
    }
    radius_ = radius;
    RebuildShape();
}

Collider2D::LocalShape CircleCollider2D::BuildLocalShape() const {
    LocalShape s;
    s.circle = true;
    s.center = offset();
    s.radius = radius_;
    return s;
}

}  // namespace engine

/*
 * Supplies a box as four corner points, which the base class scales and turns into a fixture.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    // NaN passes a plain < 0 test, hence isfinite. Zero is accepted.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0 || size.y < 0) {
        Log::Warning("BoxCollider2D on \"" + node().name + "\": size must be >= 0; kept the old size");
        return;
    }
    size_ = size;
    RebuildShape();
}

Collider2D::LocalShape BoxCollider2D::BuildLocalShape() const {
    LocalShape s;
    const Vec2 h = size_ * 0.5f;
    const Vec2 o = offset();
    // Counter-clockwise from the bottom left: size {2, 1} without offset starts at (-1, -0.5).
    s.points = {Vec2{o.x - h.x, o.y - h.y}, Vec2{o.x + h.x, o.y - h.y}, Vec2{o.x + h.x, o.y + h.y},
                Vec2{o.x - h.x, o.y + h.y}};
    s.count = 4;
    return s;
}

}  // namespace engine

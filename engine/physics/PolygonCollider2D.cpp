/*
 * Holds a polygon's points and turns them into the local shape that the collider base class asks
 * for, shifted by the collider's offset.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points.size() > static_cast<size_t>(kMaxPoints))
        Log::Warning("PolygonCollider2D on \"" + node().name + "\": " + std::to_string(points.size()) +
                     " points; only the first " + std::to_string(kMaxPoints) + " are used");
    points_ = std::move(points);
    RebuildShape();
}

Collider2D::LocalShape PolygonCollider2D::BuildLocalShape() const {
    LocalShape s;
    // SetPoints stores a long list whole; the cut to kMaxPoints happens here, so ten points give a
    // shape of eight.
    s.count = static_cast<int>(std::min(points_.size(), static_cast<size_t>(kMaxPoints)));
    for (int i = 0; i < s.count; ++i) s.points[static_cast<size_t>(i)] = points_[static_cast<size_t>(i)] + offset();
    return s;
}

}  // namespace engine

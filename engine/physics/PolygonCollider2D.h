#pragma once
// PolygonCollider2D: a convex polygon of up to 8 points in the node's local space.
// Concave point lists are wrapped in their convex hull.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    // Most points Box2D keeps in one polygon.
    static constexpr int kMaxPoints = 8;

    PolygonCollider2D() = default;
    // Points in metres, node-local (before scale and offset).
    explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

    const std::vector<Vec2>& points() const { return points_; }
    // More than kMaxPoints points: the first kMaxPoints are used, with a warning.
    void SetPoints(std::vector<Vec2> points);

protected:
    LocalShape BuildLocalShape() const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine

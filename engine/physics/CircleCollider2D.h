#pragma once
// CircleCollider2D: a disc; the radius scales by the larger of |x| and |y| lossy scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    // Radius in metres, node-local (before scale).
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    LocalShape BuildLocalShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine

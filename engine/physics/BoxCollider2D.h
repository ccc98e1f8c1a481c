#pragma once
// BoxCollider2D: an axis-aligned box in the node's local space, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    // Full width and height in metres, node-local (before scale).
    explicit BoxCollider2D(Vec2 size) : size_(size) {}

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    LocalShape BuildLocalShape() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine

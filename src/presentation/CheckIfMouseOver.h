#pragma once
// CheckIfMouseOver: whether the pointer (through raycastCamera, lifted by `offset`
// when asked and at most one finger is down) is over one of this node's 2D colliders.
#include <array>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"

namespace engine {
class Camera;
class Collider2D;
class Node;
}  // namespace engine

namespace hairsalon {

class CheckIfMouseOver : public engine::Component {
public:
    engine::Ref<engine::Camera> raycastCamera;  // the main camera when empty
    bool withOffset = false;
    // World units added to the pointer (above the finger, so the finger does not hide it).
    engine::Vec3 offset{0, 1.1f, 0};

    bool Check();

    // Whether one of `node`'s 2D colliders lies under the pointer seen through `camera` (the
    // main camera when null), moved by `offset` world units; `buffer` takes the hits.
    static bool PointerOver(const engine::Node& node, engine::Camera* camera, engine::Vec3 offset,
                            std::span<engine::Collider2D*> buffer);

private:
    std::array<engine::Collider2D*, 64> results_{};
};

}  // namespace hairsalon

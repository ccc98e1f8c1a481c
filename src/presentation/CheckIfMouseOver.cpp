/*
 * Check supplies this component's settings and hit buffer to the static PointerOver, which other
 * components can call with their own. The pointer goes from screen to world, is shifted, and is
 * then tested as a point against the 2D colliders.
 */
#include "src/presentation/CheckIfMouseOver.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace hairsalon {

bool CheckIfMouseOver::Check() {
    // With two or more fingers down the offset is dropped and the bare pointer is tested.
    const bool lifted = withOffset && engine::Input::touchCount() <= 1;
    return PointerOver(node(), raycastCamera.get(), lifted ? offset : engine::Vec3{}, results_);
}

bool CheckIfMouseOver::PointerOver(const engine::Node& node, engine::Camera* camera, engine::Vec3 offset,
                                   std::span<engine::Collider2D*> buffer) {
    engine::Camera* cam = camera ? camera : engine::Camera::main();
    if (!cam) return false;
    const engine::Vec2 screen = engine::Input::mousePosition();
    const engine::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0}) + offset;
    const int n = engine::Physics2D::OverlapPointNonAlloc({world.x, world.y}, buffer);
    // Overlapping colliders can all be hit, so each is compared by its node; one on a child node
    // does not count.
    for (int i = 0; i < n; ++i)
        if (&buffer[static_cast<size_t>(i)]->node() == &node) return true;
    return false;
}

}  // namespace hairsalon

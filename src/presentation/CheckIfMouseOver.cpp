#include "src/presentation/CheckIfMouseOver.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace hairsalon {

bool CheckIfMouseOver::Check() {
    engine::Camera* cam = raycastCamera ? raycastCamera.get() : engine::Camera::main();
    if (!cam) return false;
    const engine::Vec2 screen = engine::Input::mousePosition();
    engine::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    if (withOffset && engine::Input::touchCount() <= 1) world = world + offset;
    const int n = engine::Physics2D::OverlapPointNonAlloc({world.x, world.y}, results_);
    for (int i = 0; i < n; ++i)
        if (&results_[static_cast<size_t>(i)]->node() == &node()) return true;
    return false;
}

}  // namespace hairsalon

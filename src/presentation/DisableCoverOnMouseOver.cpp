#include "src/presentation/DisableCoverOnMouseOver.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace hairsalon {

void DisableCoverOnMouseOver::Update() {
    engine::Camera* cam = raycastCamera ? raycastCamera.get() : engine::Camera::main();
    bool over = false;
    if (cam) {
        const engine::Vec2 screen = engine::Input::mousePosition();
        const engine::Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        const int n = engine::Physics2D::OverlapPointNonAlloc({w.x, w.y}, results_);
        for (int i = 0; i < n && !over; ++i) over = &results_[static_cast<size_t>(i)]->node() == &node();
    }
    if (!over) {
        onMouseExitEvent.Invoke();
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    onMouseOverEvent.Invoke();
    if (engine::Button* b = buttonToInvoke.get()) b->onClick.Invoke();
}

}  // namespace hairsalon

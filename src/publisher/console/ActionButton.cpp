/*
 * Counts consecutive presses inside the node's rectangle in a static counter, which Start and
 * Reset set to zero.
 */
#include "src/publisher/console/ActionButton.h"

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace hairsalon {
namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("ActionButton", [] { ActionButton::Reset(); });
}  // namespace

void ActionButton::Start() { actions_couted = 0; }

void ActionButton::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vec2 p = engine::Input::mousePosition();
    bool inside = false;
    if (auto* rect = node().GetComponent<engine::RectTransform>()) {
        // Screen pixels, y up: left and top edges, then the size as drawn.
        const engine::Rect r = rect->ScreenRect();
        const float left = r.x, top = r.yMax();
        // Strict on all four sides: with left 0 and width 100, a press at x = 100 is outside.
        inside = p.x > left && p.x < left + r.width && p.y < top && p.y > top - r.height;
    }
    // A node without a RectTransform counts every press as a miss.
    actions_couted = inside ? actions_couted + 1 : 0;
}

}  // namespace hairsalon

/*
 * Finds an element by name by searching the canvases from the topmost down, after a layout pass so
 * that the position returned is current.
 */
#include "engine/ui/UiLocate.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
// Depth first, later children first (they are on top).
RectTransform* Find(Node& n, const std::string& name, bool root) {
    if (!n.activeInHierarchy()) return nullptr;
    if (!root) {
        // A nested canvas that overrides sorting has its own entry in the draw order and is
        // searched from there.
        if (auto* c = n.GetComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return nullptr;
    }
    for (int i = n.childCount() - 1; i >= 0; --i)
        if (RectTransform* rt = Find(*n.GetChild(i), name, false)) return rt;
    if (n.name == name) return n.GetComponent<RectTransform>();
    return nullptr;
}
}  // namespace

std::optional<Vec2> UiLocate(const std::string& name) {
    UiTree::Layout();
    const auto& order = UiTree::DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (RectTransform* rt = Find((*it)->node(), name, true)) {
            const Vec2 c = rt->ScreenCenter();
            // ScreenCenter counts y upwards: on a 720 high screen, y = 700 becomes 20.
            return Vec2{c.x, Canvas::ScreenSize().y - c.y};
        }
    }
    return std::nullopt;
}

}  // namespace engine

/*
 * Gathers the children a layout group has to arrange and positions one child from top-left
 * coordinates, leaving the arrangement itself to derived classes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::selfRect() const { return node().GetComponent<RectTransform>(); }

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (int i = 0; i < node().childCount(); ++i) {
        Node* c = node().GetChild(i);
        if (!c->activeSelf()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
    }
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float w, float h) {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = {w, h};
    // Anchored y points up from the parent's top edge, hence the minus: x 10, y 20, w 100, h 40
    // and a centred pivot give (60, -40).
    child.SetAnchoredPosition({x + child.pivot.x * w, -(y + (1.0f - child.pivot.y) * h)});
}

}  // namespace engine

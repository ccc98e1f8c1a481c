#pragma once
// LayoutGroup: base of the layout groups. While enabled it places the active children of
// its node that have a RectTransform, in child order, inside its own rect less `padding`.
// The UI lays out every frame before hit testing and before drawing (and on
// Canvas::ForceUpdateCanvases()), parents before children. A placed child gets its anchors
// at the parent's top-left corner; its pivot, rotation and scale are its own.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Where the block of children sits when it is smaller than the space.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;
    // The size that holds the children and the padding, reference pixels (for a ContentSizeFitter).
    virtual Vec2 PreferredSize() = 0;

protected:
    // The active children with a RectTransform, in child order.
    void CollectChildren(std::vector<RectTransform*>& out) const;
    // Places `child` with its rect's top-left corner at (x, y) from the top-left corner of this
    // node's rect (x right, y down) and size (w, h).
    static void Place(RectTransform& child, float x, float y, float w, float h);
    // This node's RectTransform (null when it has none).
    RectTransform* selfRect() const;

    std::vector<RectTransform*> children_;
};

}  // namespace engine

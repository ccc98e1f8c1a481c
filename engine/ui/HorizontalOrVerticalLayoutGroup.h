#pragma once
// HorizontalOrVerticalLayoutGroup: children in a row (horizontal) or a column (vertical),
// `spacing` apart, each at its own size unless the group controls it:
//   childControlWidth/Height + childForceExpandWidth/Height: the children share the space
//   along the main axis equally / fill the cross axis;
//   childControl... without expand: sizes are left as they are.
// Along the cross axis each child is placed by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    // Gap between neighbours, reference pixels.
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    Vec2 PreferredSize() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace engine

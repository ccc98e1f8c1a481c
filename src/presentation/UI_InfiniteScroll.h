#pragma once
// UI_InfiniteScroll: an endless scroll view. The content's children are recycled:
// one that scrolls past the far edge (by more than THRESHOLD) jumps a whole list
// length back and one past the near edge a whole length forward, the content's
// sibling order following, so the list never ends. The content's layout
// components are switched off just after the first scroll, so the items keep the
// places they were laid out at.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec2.h"

namespace engine {
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine

namespace hairsalon {

class UI_InfiniteScroll : public engine::Component {
public:
    float distanceBetweenObjects = 250;  // reference pixels between items
    // Extra distance past the far edge before an item is recycled there.
    static constexpr float THRESHOLD = 100;

    std::vector<engine::Ref<engine::RectTransform>> items;  // the content's children, in child order
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vec2 newAnchoredPosition{};
    bool isVertical = false, isHorizontal = false, hasDisabledGridComponents = false;
    float disableMarginX = 0, disableMarginY = 0, recordOffsetX = 0, recordOffsetY = 0;
    int totalEnabledObjects = 0, itemCount = 0;

    void OnEnable() override;
    // The scroll view moved (its position-changed event).
    void OnScroll(engine::Vec2 position);

private:
    engine::Sequence DisableGridComponentsSoon();
    void DisableGridComponents();
    void RecalculatePositions();
    void Recycle(engine::RectTransform& item, float along, bool vertical, float margin, float offset);
    bool listening_ = false, disablePending_ = false;
};

}  // namespace hairsalon

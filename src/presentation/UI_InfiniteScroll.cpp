/*
 * Cycles the children of a scroll view's content. OnEnable gathers the children, the layout
 * components and the scroll axes, and subscribes to the view. Each scroll event recalculates
 * positions, and the first also starts a short wait, after which DisableGridComponents derives the
 * spacing and margins and freezes the layout. RecalculatePositions measures every item against the
 * view, and Recycle shifts those that lie beyond a margin.
 */
#include "src/presentation/UI_InfiniteScroll.h"

#include "engine/core/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace hairsalon {
namespace {

// The wait after the first scroll before the layout is frozen, so it has placed the items.
constexpr float kDisableDelay = 0.001f;

}  // namespace

void UI_InfiniteScroll::OnEnable() {
    hasDisabledGridComponents = false;
    // A wait cut short by a deactivation is started again by the next scroll.
    disablePending_ = false;
    items.clear();
    totalEnabledObjects = 0;
    scrollRect = node().GetComponent<engine::ScrollRect>();
    engine::ScrollRect* view = scrollRect.get();
    if (!view) return;
    // OnEnable runs at each activation, and a second listener would handle every scroll twice. The
    // listener is not removed on deactivation, so it checks for itself that the component still
    // exists and is active.
    if (!listening_) {
        listening_ = true;
        engine::Ref<UI_InfiniteScroll> self(this);
        view->onValueChanged.AddListener([self](engine::Vec2 p) {
            if (UI_InfiniteScroll* s = self.get(); s && s->isActiveAndEnabled()) s->OnScroll(p);
        });
    }
    view->movementType = engine::ScrollRect::MovementType::Unrestricted;
    engine::RectTransform* content = view->content.get();
    if (!content) return;
    engine::Node& c = content->node();
    for (int i = 0; i < c.childCount(); ++i) {
        engine::Node* child = c.GetChild(i);
        items.emplace_back(child->GetComponent<engine::RectTransform>());
        // Only active children count here, while itemCount takes in all of them; the vertical
        // spacing needs both numbers.
        if (child->activeInHierarchy()) ++totalEnabledObjects;
    }
    verticalLayoutGroup = c.GetComponent<engine::VerticalLayoutGroup>();
    horizontalLayoutGroup = c.GetComponent<engine::HorizontalLayoutGroup>();
    gridLayoutGroup = c.GetComponent<engine::GridLayoutGroup>();
    contentSizeFitter = c.GetComponent<engine::ContentSizeFitter>();
    isHorizontal = view->horizontal;
    isVertical = view->vertical;
    itemCount = c.childCount();
}

void UI_InfiniteScroll::OnScroll(engine::Vec2) {
    // The pending flag keeps scroll events that arrive during the wait from starting further
    // waits.
    if (!hasDisabledGridComponents && !disablePending_) {
        disablePending_ = true;
        StartSequence(DisableGridComponentsSoon());
    }
    RecalculatePositions();
}

engine::Sequence UI_InfiniteScroll::DisableGridComponentsSoon() {
    co_await engine::Seconds{kDisableDelay};
    disablePending_ = false;
    DisableGridComponents();
}

void UI_InfiniteScroll::DisableGridComponents() {
    if (isVertical) {
        // Spreads the length of the active items over all children, so that offset times itemCount
        // gives that length again. With 250 between objects, 10 children and 6 active, the offset
        // is 150, the length 1500 and the margin 750. The check avoids dividing by zero when there
        // are no children.
        recordOffsetY = itemCount > 0 ? distanceBetweenObjects / static_cast<float>(itemCount) * static_cast<float>(totalEnabledObjects) : 0;
        disableMarginY = recordOffsetY * static_cast<float>(itemCount) * 0.5f;
    }
    if (isHorizontal) {
        recordOffsetX = distanceBetweenObjects;
        disableMarginX = recordOffsetX * static_cast<float>(itemCount) * 0.5f;
    }
    if (auto* v = verticalLayoutGroup.get()) v->SetEnabled(false);
    if (auto* h = horizontalLayoutGroup.get()) h->SetEnabled(false);
    if (auto* g = gridLayoutGroup.get()) g->SetEnabled(false);
    if (auto* f = contentSizeFitter.get()) f->SetEnabled(false);
    hasDisabledGridComponents = true;
    // Applies the new margins at once instead of leaving it to the next scroll event.
    RecalculatePositions();
}

void UI_InfiniteScroll::RecalculatePositions() {
    engine::ScrollRect* view = scrollRect.get();
    engine::RectTransform* content = view ? view->content.get() : nullptr;
    if (!content) return;
    // Walks the stored list, not the content's children, because Recycle reorders the children
    // during the loop.
    for (const auto& ref : items) {
        engine::RectTransform* item = ref.get();
        if (!item) continue;
        // Measured in the view's space, so the result changes as the content moves under the view,
        // though the item's anchored position does not.
        const engine::Vec3 local = view->transform().InverseTransformPoint(item->transform().position());
        if (isHorizontal) Recycle(*item, local.x, false, disableMarginX, recordOffsetX);
        if (isVertical) Recycle(*item, local.y, true, disableMarginY, recordOffsetY);
    }
}

// Shifts an item by one whole list length along one axis. With a margin of 750 and a length of
// 1500, an item at 860 is past 750 + 100 and goes to -640, while one at -760 goes to 740. Either
// lands inside both limits, so it isn't sent straight back.
void UI_InfiniteScroll::Recycle(engine::RectTransform& item, float along, bool vertical, float margin, float offset) {
    engine::Node& c = scrollRect->content->node();
    if (c.childCount() == 0) return;
    const float length = offset * static_cast<float>(itemCount);
    float shift = 0;
    if (along > margin + THRESHOLD) {
        shift = -length;
        c.GetChild(c.childCount() - 1)->SetSiblingIndex(0);
    } else if (along < -margin) {
        shift = length;
        c.GetChild(0)->SetSiblingIndex(c.childCount() - 1);
    } else {
        return;
    }
    newAnchoredPosition = item.anchoredPosition();
    (vertical ? newAnchoredPosition.y : newAnchoredPosition.x) += shift;
    item.SetAnchoredPosition(newAnchoredPosition);
}

}  // namespace hairsalon

/*
 * Lays children out one after another along a main axis, which vertical_ selects, and aligns each
 * on the cross axis. Both methods collect the children first; SetLayout then measures the whole
 * run before placing anything, because the alignment of the block depends on its total length.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    CollectChildren(children_);
    float main = 0.0f, cross = 0.0f;
    // Lengths add up along the main axis, while the widest or tallest child alone sets the cross
    // size.
    for (RectTransform* c : children_) {
        const Vec2 s = c->size();
        main += vertical_ ? s.y : s.x;
        cross = std::max(cross, vertical_ ? s.x : s.y);
    }
    if (children_.size() > 1) main += spacing * static_cast<float>(children_.size() - 1);
    return vertical_ ? Vec2{cross + padding.horizontal(), main + padding.vertical()}
                     : Vec2{main + padding.horizontal(), cross + padding.vertical()};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* self = selfRect();
    if (!self) return;
    CollectChildren(children_);
    if (children_.empty()) return;
    const Vec2 size = self->size();
    const float availW = size.x - padding.horizontal(), availH = size.y - padding.vertical();
    const float availMain = vertical_ ? availH : availW;
    const float availCross = vertical_ ? availW : availH;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const float n = static_cast<float>(children_.size());
    // Equal length per child once the gaps are taken out: 320 available, spacing 10 and 3 children
    // give (320 - 20) / 3 = 100.
    const float share = (availMain - spacing * (n - 1.0f)) / n;

    float total = 0.0f;
    for (RectTransform* c : children_) {
        const Vec2 s = c->size();
        // Must use the same length as the placing loop below, or the block would be misaligned.
        // When the children share the space, the total equals availMain and the cursor starts at
        // about 0.
        total += controlMain && expandMain ? share : (vertical_ ? s.y : s.x);
    }
    total += spacing * (n - 1.0f);
    const Vec2 f = TextAnchorFraction(childAlignment);
    // Fractions of the free space before the block: x from the left, y from the top.
    const float fx = f.x, fy = 1.0f - f.y;
    // Goes negative when the children need more than is available, so a centred run of 120 in 100
    // starts at -10 and overhangs both ends equally.
    float cursor = (availMain - total) * (vertical_ ? fy : fx);
    for (RectTransform* c : children_) {
        const Vec2 s = c->size();
        float m = vertical_ ? s.y : s.x;
        float k = vertical_ ? s.x : s.y;
        if (controlMain && expandMain) m = share;
        // A filled cross axis leaves no free space, so the alignment offset below becomes 0.
        if (controlCross && expandCross) k = availCross;
        const float crossAt = (availCross - k) * (vertical_ ? fx : fy);
        if (vertical_) Place(*c, padding.left + crossAt, padding.top + cursor, k, m);
        else Place(*c, padding.left + cursor, padding.top + crossAt, m, k);
        cursor += m + spacing;
    }
}

}  // namespace engine

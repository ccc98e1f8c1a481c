/*
 * Picks one source of content on the node, in a fixed order of preference, and applies its size to
 * the chosen axes of the RectTransform. A disabled source is passed over in favour of the next.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vec2 want = rt->size();
    bool found = false;
    for (auto& c : node().components()) {
        // The cast finds any kind of layout group; the first enabled one wins.
        auto* g = dynamic_cast<LayoutGroup*>(c.get());
        if (g && g->enabled()) {
            want = g->PreferredSize();
            found = true;
            break;
        }
    }
    if (!found) {
        if (auto* t = GetComponent<Text>(); t && t->enabled()) {
            want = {t->preferredWidth(), t->preferredHeight()};
        } else if (auto* im = GetComponent<Image>(); im && im->enabled() && im->activeSprite()) {
            want = {im->activeSprite()->rect().width, im->activeSprite()->rect().height};
        } else {
            // With no content to measure, the present size is kept rather than collapsed to zero.
            return;
        }
    }
    if (horizontalFit != FitMode::Unconstrained) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    if (verticalFit != FitMode::Unconstrained) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}

}  // namespace engine

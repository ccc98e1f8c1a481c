/*
 * Gives a node two position tweens, 0 to hide it and 1 to show it, and can lift it above its
 * siblings as it is shown.
 */
#include "content/ui/SlideTweens.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "src/presentation/TweenAnimator.h"

namespace content {

hairsalon::TweenAnimator* AddSlideTweens(engine::Node& node, const Slide& slide) {
    auto* tweens = node.AddComponent<hairsalon::TweenAnimator>();
    tweens->data.resize(2);
    for (int i = 0; i < 2; ++i) {
        auto& d = tweens->data[static_cast<size_t>(i)];
        d.move = true;
        d.doNotWaitForComplete = slide.doNotWaitForComplete;
        d.duration = slide.duration;
        d.position = i ? slide.shown : slide.hidden;
        d.easeType = i ? slide.showEase : slide.hideEase;
    }
    // The events are matched to the tweens by index, so slot 0 exists but stays empty.
    if (slide.raiseWhenShown) {
        tweens->data[1].performBeginEvent = true;
        tweens->customBeginEvents.resize(2);
        engine::Ref<engine::Node> self(&node);
        tweens->customBeginEvents[1].push_back([self] {
            // The node may be gone or without a parent by the time the event runs.
            engine::Node* n = self.get();
            if (n && n->parent()) n->SetSiblingIndex(n->parent()->childCount() - 1);
        });
    }
    return tweens;
}

}  // namespace content

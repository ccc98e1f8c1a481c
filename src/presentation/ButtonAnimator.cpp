/*
 * The first OnEnable finds the two components, fills an empty tween list and hooks the pointer
 * events, which from then on play the list's entries by index. The indices are read at each press,
 * but the default tweens are built from the fields only once.
 */
#include "src/presentation/ButtonAnimator.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/EventTrigger.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

void ButtonAnimator::OnEnable() {
    // Enabling again must not rebuild: the scale read then could be a half-pressed one.
    if (setupCompleted) return;
    tweenAnimator = GetComponent<TweenAnimator>();
    eventTrigger = GetComponent<engine::EventTrigger>();
    // A list that already has entries is kept as it is; only an empty one gets the defaults.
    if (auto* animator = tweenAnimator.get(); animator && animator->data.empty()) BuildDefaultTweens(*animator);
    if (auto* trigger = eventTrigger.get()) {
        trigger->ClearEntries();
        // Through a reference: the trigger may outlive this component.
        engine::Ref<ButtonAnimator> self = this;
        trigger->AddEntry(engine::EventTriggerType::PointerDown, [self](const engine::PointerEventData&) {
            if (self && self->tweenAnimator) self->tweenAnimator->PerformTween(self->mouseDownAnimationIndex);
        });
        trigger->AddEntry(engine::EventTriggerType::PointerUp, [self](const engine::PointerEventData&) {
            if (self && self->tweenAnimator) self->tweenAnimator->PerformTween(self->mouseUpAnimationIndex);
        });
    }
    setupCompleted = true;
}

void ButtonAnimator::BuildDefaultTweens(TweenAnimator& animator) const {
    // Two entries, or more when an index asks for a later one, so that a
    // custom index still gets its tween instead of reaching past the list.
    int last = std::max(mouseDownAnimationIndex, mouseUpAnimationIndex);
    // Indices 0 and 1 give two entries; indices 0 and 4 give five, with 1 to 3 left as default
    // TweenData.
    animator.data.assign(static_cast<size_t>(std::max(last + 1, 2)), TweenData{});
    const engine::Vec3 s = transform().localScale();
    auto fill = [&](int32_t index, engine::Vec3 scale, float duration, engine::Ease ease) {
        if (index < 0) return;
        TweenData& d = animator.data[static_cast<size_t>(index)];
        d.changeScale = true;
        d.doNotWaitForComplete = true;
        d.duration = duration;
        d.scale = scale;
        d.easeType = ease;
    };
    // A button at scale 1 goes to 0.8 when pressed and back to 1 when released. With equal indices
    // the release entry overwrites the press one.
    fill(mouseDownAnimationIndex, s * scaleMultiplyer, mouseDownAnimationDuration, mouseDownEaseType);
    fill(mouseUpAnimationIndex, s, mouseUpAnimationDuration, mouseUpEaseType);
}

}  // namespace hairsalon

#pragma once
// PrivacyPolicyCallbacks: the click and animation relay of one part of the privacy policy
// popup. A pointer click goes to onClick; the end of the part's press animation goes to
// onAnimationEnd, whether an animation event calls OnAnimationEnd or the per-frame check
// sees the animation stop after it played in the previous frame.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerClickHandler.h"

namespace hairsalon {

class PrivacyPolicyCallbacks : public engine::Component, public engine::PointerClickHandler {
public:
    // The animator state a press plays; the part's animation is playing while it is in it.
    static constexpr const char* PRESSED_STATE = "Pressed";

    std::function<void()> onClick;
    std::function<void()> onAnimationEnd;

    // Plays the part's press animation and click sound; without an animation it has ended at once.
    void PlayAnimationAndSound();
    // Called by an animation event at the end of the press.
    void OnAnimationEnd();
    bool IsAnimationPlaying() const;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void Update() override;

private:
    bool was_playing_ = false;
};

}  // namespace hairsalon

#pragma once
// ButtonAnimator: makes a button shrink while pressed and spring back when
// released, through the TweenAnimator and the UI event trigger on the same
// object. It wires itself the first time it is enabled.
#include <cstdint>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EventTrigger;
}

namespace hairsalon {

class TweenAnimator;

class ButtonAnimator : public engine::Component {
public:
    // Pressed scale as a fraction of the button's own scale.
    float scaleMultiplyer = 0.8f;
    // Seconds.
    float mouseDownAnimationDuration = 0.3f;
    float mouseUpAnimationDuration = 0.3f;
    engine::Ease mouseDownEaseType = engine::Ease::OutQuart;
    engine::Ease mouseUpEaseType = engine::Ease::OutBounce;
    // Entries of the animator's list played on press and on release.
    int32_t mouseDownAnimationIndex = 0;
    int32_t mouseUpAnimationIndex = 1;
    // Found on the same object when set up.
    engine::Ref<TweenAnimator> tweenAnimator;
    engine::Ref<engine::EventTrigger> eventTrigger;
    bool setupCompleted = false;

    void OnEnable() override;

private:
    void BuildDefaultTweens(TweenAnimator& animator) const;
};

}  // namespace hairsalon

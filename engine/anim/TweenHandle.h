#pragma once
// TweenHandle: names one running tween of the Tweener so its easing, delay and
// loops can be set right after it is started. A handle whose tween has ended
// (finished, cancelled, or its node destroyed) ignores every call.
#include <cstdint>

#include "engine/anim/Ease.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;

    // Easing curve of every pass (default OutQuart).
    TweenHandle SetEase(Ease ease) const;
    // Seconds of frame time before the tween starts; its start value is read
    // when the delay is over. Negative counts as 0.
    TweenHandle SetDelay(float seconds) const;
    // Passes of the tween; each further pass restarts from the start value.
    // Counts below 1 play it once.
    TweenHandle SetLoops(int count) const;

    // True while the tween exists (also while in its delay).
    bool active() const;
    explicit operator bool() const { return active(); }

private:
    friend class Tweener;
    TweenHandle(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}
    uint32_t slot_ = 0;
    uint32_t serial_ = 0;  // 0 is none
};

}  // namespace engine

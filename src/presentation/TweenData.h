#pragma once
// TweenData: one tween description of a TweenAnimator's list, laid down in the
// scene data. Only the flagged targets are tweened.
#include <cstdint>

#include "engine/anim/Ease.h"
#include "engine/core/Color32.h"
#include "engine/core/Vec3.h"

namespace hairsalon {

struct TweenData {
    // Invoke this index's begin event when the tween begins (after the delay).
    bool performBeginEvent = false;
    // Invoke this index's completion event at duration + delay.
    bool performCompleteEvent = false;
    bool move = false;
    bool rotate = false;
    bool changeScale = false;
    bool changeColor = false;
    bool changeAlpha = false;
    // Perform this entry whenever the object is enabled.
    bool performOnEnable = false;
    // Interrupt a running tween instead of being refused.
    bool doNotWaitForComplete = false;
    // Anchored position (reference pixels) for a UI element, local position (world units) otherwise.
    engine::Vec3 position{0, 0, 0};
    // Local Euler angles, degrees.
    engine::Vec3 rotation{0, 0, 0};
    engine::Vec3 scale{1, 1, 1};
    engine::Color32 color{255, 255, 255, 255};
    // 0..1.
    float alpha = 0;
    // Seconds of one pass.
    float duration = 1;
    // Seconds before the tween starts.
    float delay = 0;
    // Passes; each further pass restarts from the start value; below 1 plays once.
    int32_t loopCount = 1;
    engine::Ease easeType = engine::Ease::OutQuart;
};

}  // namespace hairsalon

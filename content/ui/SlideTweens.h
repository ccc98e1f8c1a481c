#pragma once
// A panel or prop that slides between a hidden and a shown place: tween 1 shows it,
// tween 0 hides it (the numbering the game's callers use).
#include "engine/anim/Ease.h"
#include "engine/core/Vec3.h"

namespace engine {
class Node;
}

namespace hairsalon {
class TweenAnimator;
}

namespace content {

struct Slide {
    // Anchored position for a UI element, local position otherwise.
    engine::Vec3 hidden;
    engine::Vec3 shown;
    float duration;
    engine::Ease hideEase;
    engine::Ease showEase;
    // A new slide may start while one still plays.
    bool doNotWaitForComplete = false;
    // A panel: showing it brings it in front of its siblings, so panels opened from one
    // another stack in the order they were opened and the newest takes the taps.
    bool raiseWhenShown = false;
};

hairsalon::TweenAnimator* AddSlideTweens(engine::Node& node, const Slide& slide);

}  // namespace content

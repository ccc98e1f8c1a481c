/*
 * Records the palette's new state as soon as a slide is triggered, not when its animation ends, so
 * during a slide currentState already names the destination.
 */
#include "src/hair/PaletteSlider.h"

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"

namespace hairsalon {

namespace {
const bool kResetRegistered =
    engine::ResetRegistry::Register("PaletteSlider", [] { PaletteSlider::currentState = PaletteSlider::SliderState::Out; });
}  // namespace

void PaletteSlider::Trigger(std::string_view name) {
    if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger(name);
}

void PaletteSlider::SlidePalette() {
    if (!canSlide) return;
    canSlide = false;
    if (currentState == SliderState::In) {
        Trigger(animSlideOut);
        currentState = SliderState::Out;
    } else {
        Trigger(animSlideIn);
        currentState = SliderState::In;
    }
}

// A forced slide neither checks nor takes the lock: canSlide keeps the value it had. When the
// palette is already out, nothing is triggered, even with `force`.
void PaletteSlider::SlidePaletteOut(bool force) {
    if (currentState == SliderState::Out) return;
    if (!force) {
        if (!canSlide) return;
        canSlide = false;
    }
    Trigger(animSlideOut);
    currentState = SliderState::Out;
}

}  // namespace hairsalon

/*
 * Moves the slider by speed times frame time while a flag is set: speed 1 over 0.02 s moves it
 * 0.02.
 */
#include "src/presentation/SliderValueController.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace hairsalon {

void SliderValueController::Update() {
    engine::Slider* s = slider.get();
    if (!s || !(increase || decrease)) return;
    const float step = valueChangeSpeed * engine::Time::deltaTime();
    s->SetValue(s->value() + (increase ? step : -step));
}

}  // namespace hairsalon

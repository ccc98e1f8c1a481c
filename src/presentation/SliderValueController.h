#pragma once
// SliderValueController: held buttons move a slider: Increase or Decrease (bound to a
// button's press) starts the change, Reset (its release) stops it; every frame the
// value moves by valueChangeSpeed x frame time (increase wins).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace hairsalon {

class SliderValueController : public engine::Component {
public:
    float valueChangeSpeed = 1;  // slider units per second
    engine::Ref<engine::Slider> slider;
    bool increase = false, decrease = false;

    void Increase() { increase = true; }
    void Decrease() { decrease = true; }
    void Reset() { increase = decrease = false; }
    void Update() override;
};

}  // namespace hairsalon

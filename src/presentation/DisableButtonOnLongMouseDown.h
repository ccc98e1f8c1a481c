#pragma once
// DisableButtonOnLongMouseDown: a press held longer than mouseDownThreshold disables
// a button (so a long touch does not also click it); counting is switched by
// SetCalculateTime (bound to the press and release), and the button comes back when
// counting stops.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace hairsalon {

class DisableButtonOnLongMouseDown : public engine::Component {
public:
    float mouseDownThreshold = 0.3f;  // seconds
    engine::Ref<engine::Button> buttonToDisable;
    bool calculateTime = false;
    float passedTime = 0;

    void SetCalculateTime(bool state) { calculateTime = state; }
    void Update() override;
};

}  // namespace hairsalon

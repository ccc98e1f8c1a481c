/*
 * Update counts while calculateTime is set; otherwise it zeroes the count and makes the button
 * interactable every frame, overwriting whatever was set elsewhere.
 */
#include "src/presentation/DisableButtonOnLongMouseDown.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace hairsalon {

void DisableButtonOnLongMouseDown::Update() {
    engine::Button* b = buttonToDisable.get();
    if (calculateTime) {
        passedTime += engine::Time::deltaTime();
    } else {
        if (b) b->interactable = true;
        passedTime = 0;
    }
    if (passedTime > mouseDownThreshold && b) b->interactable = false;
}

}  // namespace hairsalon

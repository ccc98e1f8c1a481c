/*
 * Runs a small state machine: Start moves from disabled to waiting, Update retries Show while
 * waiting, and a request that goes out settles in showing, where further Show calls do nothing.
 * Hide returns to disabled, which stops the retries.
 */
#include "src/publisher/ads/PanelAdController.h"

#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"

namespace hairsalon {

void PanelAdController::Start() {
    if (!autoShow || state != STATE_DISABLED) return;
    state = STATE_WAITING;
    Show();
}

void PanelAdController::Show() {
    if (state == STATE_SHOWING) return;
    if (!AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL)) {
        // Also reached from a direct Show call, so Update keeps trying even with autoShow off.
        state = STATE_WAITING;
        return;
    }
    // A panel sits beside the game: nothing to hear back.
    AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL, nullptr);
    state = STATE_SHOWING;
}

void PanelAdController::Update() {
    if (state == STATE_WAITING) Show();
}

void PanelAdController::Hide() {
    AdServices::HidePanelAd(animationOnClose);
    state = STATE_DISABLED;
}

void PanelAdController::OnDestroy() {
    if (autoClose) Hide();
}

}  // namespace hairsalon

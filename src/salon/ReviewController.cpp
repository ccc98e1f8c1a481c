/*
 * Decides at scene start whether to show the rating panel, and reports a click on it to
 * GameEventsManager. The tile, the saved app_rated flag and the platform must all agree.
 */
#include "src/salon/ReviewController.h"

#include "engine/platform/Device.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"

namespace hairsalon {

bool ReviewController::IsPhonePlatform() {
    const std::string& p = engine::Device::platform();
    return p == "Android" || p == "IPhonePlayer" || p == "iOS";
}

void ReviewController::Start() {
    PlayerController* pc = PlayerController::Instance();
    // The match is exact: a player at tile 3 or 5 gets no panel.
    if (!pc || pc->player.tileReached != 4) return;
    if (SavedData::GetInt("app_rated", 0) == 1 || !IsPhonePlatform()) return;
    if (TweenAnimator* panel = ratePanel.get()) panel->PerformTween(1);
    // Set when the offer is made, whether or not the player rates.
    SavedData::SetInt("app_rated", 1);
}

void ReviewController::RedirectToStore() {
    if (auto* events = GameEventsManager::Instance()) events->SetIfClickedToRateTheApp(true);
    // Opening the store page belongs to the phone builds; the desktop only reports.
}

}  // namespace hairsalon

/*
 * Lets scene buttons reach the wallet through PlayerController's current instance, and counts two
 * kinds of presses. Start reads the stored counts, and each press raises the count, reports it and
 * stores it. Without a PlayerController the wallet calls do nothing, while the counting still
 * works.
 */
#include "src/salon/player/PlayerControllerWrapper.h"

#include <string>

#include "engine/ui/Text.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"

namespace hairsalon {

void PlayerControllerWrapper::Start() {
    // The label is filled once, at the start, and does not follow a tile reached later.
    if (PlayerController* pc = PlayerController::Instance())
        if (engine::Text* t = adCoinsText.get()) t->text = std::to_string(pc->GetAdCoinsAmount());
    addMoneyClickAmount = SavedData::GetInt("add_money_click_amount", 0);
    enteredCharSelectionClickAmount = SavedData::GetInt("entered_char_selection_click_amount", 0);
}

void PlayerControllerWrapper::GetMoneyForAd() {
    if (PlayerController* pc = PlayerController::Instance()) pc->GetMoneyForAd();
}

void PlayerControllerWrapper::GiveMoneyAsReward(int amount) {
    if (PlayerController* pc = PlayerController::Instance()) pc->GiveMoneyAsReward(amount);
}

void PlayerControllerWrapper::IncrementAddMoneyClickAmount() {
    // The next number comes from the count in memory, so Start has to have read the stored one
    // first, or counting would begin again from 0.
    addMoneyClickAmount = SavedData::NextCount(addMoneyClickAmount);
    if (auto* events = GameEventsManager::Instance()) events->SetAddCoinsClickAmount(addMoneyClickAmount);
    SavedData::SetInt("add_money_click_amount", addMoneyClickAmount);
    SavedData::Save();
}

void PlayerControllerWrapper::IncrementEnterCharSelectionClickAmount() {
    enteredCharSelectionClickAmount = SavedData::NextCount(enteredCharSelectionClickAmount);
    // Reporting is optional: without an events manager the count is still stored.
    if (auto* events = GameEventsManager::Instance())
        events->SetEnterCharSelectionAmount(enteredCharSelectionClickAmount);
    SavedData::SetInt("entered_char_selection_click_amount", enteredCharSelectionClickAmount);
    SavedData::Save();
}

}  // namespace hairsalon

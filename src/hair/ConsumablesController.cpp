/*
 * Runs the refill panel from opening to the paid refill. A supply's index picks its entry in
 * consumables, its buttons and the tool selected afterwards. Both ways of paying, RefillForAd
 * through Refill and RefillForInGameCash, end in CommonRefill, which fills the supply, closes the
 * panel, counts the refill and saves.
 */
#include "src/hair/ConsumablesController.h"

#include <cmath>

#include "engine/core/Node.h"
#include "src/hair/ActionsController.h"
#include "src/hair/Consumable.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"
#include "src/publisher/ads/AdLocation.h"
#include "src/publisher/ads/AdServices.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"

namespace hairsalon {

namespace {
void Play(const char* sound) {
    if (auto* s = SoundsController::Instance()) s->PlayOnce(sound);
}
}  // namespace

void ConsumablesController::Start() {
    watchedAdForRefill = SavedData::GetInt("watched_ad_for_refill", 0);
    coloringRefillAmount = SavedData::GetInt("coloring_refill_amount", 0);
    shampooRefillAmount = SavedData::GetInt("shampoo_refill_amount", 0);
}

Consumable* ConsumablesController::At(int toolIndex) const {
    // The negative test must come first, since the cast would turn -1 into a huge size. Callers
    // also get null for an entry whose reference is empty, so they test the result once.
    if (toolIndex < 0 || static_cast<size_t>(toolIndex) >= consumables.size()) return nullptr;
    return consumables[static_cast<size_t>(toolIndex)].get();
}

void ConsumablesController::ShowButtonsOf(int toolIndex) {
    // Hides the buttons of the whole list before showing one set, so an index without a supply
    // leaves the panel with none.
    for (const auto& ref : consumables)
        if (Consumable* c = ref.get())
            if (engine::Node* b = c->refillButtons.get()) b->SetActive(false);
    if (Consumable* c = At(toolIndex))
        if (engine::Node* b = c->refillButtons.get()) b->SetActive(true);
}

void ConsumablesController::ShowRefillPanel(int toolIndex) {
    TweenAnimator* panel = refillAnimator.get();
    // Without an animator the buttons are still switched and the sound still plays.
    if (panel && (panel->GetCurrentTweenState() == 1 || panel->IsObjectTweening())) return;
    ShowButtonsOf(toolIndex);
    if (panel) panel->PerformTween(1);
    Play("ConsumableFinished");
}

void ConsumablesController::CloseRefillPanel() {
    if (TweenAnimator* panel = refillAnimator.get()) panel->PerformTween(0);
}

void ConsumablesController::RefillForAd(int toolIndex) {
    // The ad can end after this component is gone, so the callback holds a Ref and looks it up
    // again instead of capturing this.
    engine::Ref<ConsumablesController> self(this);
    // A refused ad never calls back: the panel simply stays open.
    AdServices::ShowAd(AdLocation::KEYWORD_INCREASE_STATUS, [self, toolIndex](bool completed) {
        if (ConsumablesController* c = self.get()) c->Refill(completed, toolIndex);
    });
}

void ConsumablesController::Refill(bool confirmed, int toolIndex) {
    // The index is tested before the ad is counted, so an ad for an unknown supply changes no
    // counter.
    if (!confirmed || !At(toolIndex)) return;
    GameManager::canShowInterstitial = false;
    GameManager::RewardedAdWatched(GameManager::AdCounter{watchedAdForRefill, "watched_ad_for_refill",
                                                          &GameEventsManager::SetWatchAdForRefillAmount});
    CommonRefill(toolIndex);
}

void ConsumablesController::RefillForInGameCash(int toolIndex) {
    Consumable* c = At(toolIndex);
    if (!c) return;
    // Within 0.01 of full there is nothing to sell: a level of 0.995 closes the panel without a
    // charge, while 0.98 is charged the full refillPrice.
    if (std::fabs(c->fillAmount - 1) < TOLERANCE) {
        CloseRefillPanel();
        return;
    }
    PlayerController* wallet = PlayerController::Instance();
    // Without the coins the wallet itself reacts (counter, offer, sound).
    if (wallet && wallet->PerformPurchase(c->refillPrice)) CommonRefill(toolIndex);
}

void ConsumablesController::CommonRefill(int toolIndex) {
    Consumable* c = At(toolIndex);
    if (!c) return;
    // Adding 1 fills the supply from whatever level it had, because RefillFillAmount clamps the
    // sum: 0.3 + 1 ends at 1.
    c->RefillFillAmount(1);
    CloseRefillPanel();
    if (engine::Node* b = c->refillButtons.get()) b->SetActive(false);
    Play("ConsumableRefill");
    auto* events = GameEventsManager::Instance();
    // Supply 0 has its own counter and returns the player to the colour tool; the others share the
    // shampoo counter, and supply 1 selects action 29, supply 2 action 30.
    if (toolIndex == 0) {
        coloringRefillAmount = SavedData::NextCount(coloringRefillAmount);
        SavedData::SetInt("coloring_refill_amount", coloringRefillAmount);
        if (events) events->SetColoringRefillAmount(coloringRefillAmount);
        if (ActionsController* a = actionsController.get()) a->SetStandardAction(static_cast<int>(ActionsController::Action::color));
    } else {
        shampooRefillAmount = SavedData::NextCount(shampooRefillAmount);
        SavedData::SetInt("shampoo_refill_amount", shampooRefillAmount);
        if (events) events->SetShampooRefillAmount(shampooRefillAmount);
        if (ActionsController* a = actionsController.get()) a->SetShampooAction(28 + toolIndex);
    }
    // One save after either branch writes out the counter set above.
    SavedData::Save();
}

}  // namespace hairsalon

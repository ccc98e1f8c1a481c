/*
 * Takes payment before it records anything, so a refused purchase leaves the store untouched. Buy
 * reports no result, which is why derived classes check IsBought afterwards.
 */
#include "src/decor/shop/PurchasesController.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/decor/shop/Purchasable.h"
#include "src/publisher/storage/SavedData.h"
#include "src/salon/player/PlayerController.h"
#include "src/salon/state/GameEventsManager.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/TutorialController.h"

namespace hairsalon {

void PurchasesController::OfferOn(engine::Button* button, Purchasable* item) {
    if (!button) return;
    engine::Ref<PurchasesController> self(this);
    engine::Ref<Purchasable> chosen(item);
    // The listener outlives this call, so it holds references and looks both objects up again on
    // each press.
    button->RemoveAllListeners();
    button->AddListener([self, chosen] {
        if (auto* c = self.get()) c->Buy(chosen.get());
    });
}

void PurchasesController::Buy(Purchasable* item) {
    // An item already bought stops here, before the wallet, so a second press costs nothing.
    if (!item || item->IsBought()) return;
    PlayerController* wallet = PlayerController::Instance();
    if (!wallet || !wallet->PerformPurchase(item->price)) return;
    // Paid, but the tutorial records this one itself.
    if (TutorialController::Instance() && item->node().name == TUTORIAL_TOOL && !GameManager::sceneIsPhotoEditing) return;
    // Recorded before the save below, so that the save includes it.
    SavedData::SetInt(item->PurchasedKey(), 1);
    if (auto* events = GameEventsManager::Instance()) events->SetPurchasableBought(item->node().name);
    SavedData::Save();
    wallet->SavePlayerData();
}

}  // namespace hairsalon

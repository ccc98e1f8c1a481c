/*
 * Brings the selection screen in line with the saved purchases at start and after each Buy; both
 * paths rescan the whole list through ShowBought, so a refused purchase changes nothing for an
 * unbought character.
 */
#include "src/decor/shop/CharPurchaser.h"

#include "engine/core/Node.h"
#include "src/decor/shop/CharPurchasable.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

void CharPurchaser::Start() { ShowBought(); }

void CharPurchaser::Buy(Purchasable* item) {
    PurchasesController::Buy(item);
    ShowBought();
}

void CharPurchaser::ShowBought() {
    for (const auto& ref : characters) {
        auto* character = dynamic_cast<CharPurchasable*>(ref.get());
        if (!character || !character->IsBought()) continue;
        if (TweenAnimator* panel = character->purchasePanel.get()) panel->PerformTween(0);
        if (engine::Node* button = character->buyButton.get()) button->SetActive(false);
    }
}

}  // namespace hairsalon

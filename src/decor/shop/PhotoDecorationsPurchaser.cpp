/*
 * Runs the photo editor's coin shop for two lists that share one buy panel. ShowPanel binds the
 * pressed item to the panel's button, and that button then calls Buy through the listener set by
 * OfferOn. Buy leaves payment and recording to the base class and opens the item only if the store
 * then lists it as bought.
 */
#include "src/decor/shop/PhotoDecorationsPurchaser.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/decor/shop/Filter.h"
#include "src/decor/shop/Sticker.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/TweenAnimator.h"

namespace hairsalon {

void PhotoDecorationsPurchaser::Start() {
    // Both lists hold plain Purchasable references, so the cast gives access to the button and
    // lock, and skips empty entries.
    for (const auto* list : {&textStickers, &filters})
        for (const auto& ref : *list)
            if (auto* item = dynamic_cast<PhotoDecoration*>(ref.get()); item && item->IsBought()) Unlock(*item);
}

void PhotoDecorationsPurchaser::ShowPanel(Purchasable* item) {
    if (!item) return;
    OfferOn(buyButton.get(), item);
    if (TweenAnimator* panel = purchasePanel.get()) panel->PerformTween(1);
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOnce(BUY_POP_UP_APPEAR);
    auto* sticker = dynamic_cast<Sticker*>(item);
    if (engine::Image* picture = panelItemImage.get()) {
        // The cast result picks the panel's look: a sticker shows the picture and hides the sample
        // below, a filter does the reverse.
        picture->node().SetActive(sticker != nullptr);
        if (sticker && sticker->image) {
            picture->sprite = sticker->image->sprite;
            picture->SetNativeSize();
        }
    }
    if (engine::Node* sample = panelFilter.get()) sample->SetActive(dynamic_cast<Filter*>(item) != nullptr);
    if (engine::Text* label = panelPriceText.get()) label->text = std::to_string(item->price);
}

void PhotoDecorationsPurchaser::ClosePanel() {
    if (TweenAnimator* panel = purchasePanel.get()) panel->PerformTween(0);
    if (auto* sounds = SoundsController::Instance()) sounds->PlayOnce(BUY_POP_UP_DISAPPEAR);
}

void PhotoDecorationsPurchaser::Buy(Purchasable* item) {
    PurchasesController::Buy(item);
    auto* decoration = dynamic_cast<PhotoDecoration*>(item);
    // The base Buy returns no result, so the record is read again; after a refused payment the
    // item stays locked without feedback.
    if (!decoration || !decoration->IsBought()) return;
    if (TweenAnimator* feedback = correctPurchaseAnimator.get()) feedback->PerformTween(1);
    Unlock(*decoration);
}

void PhotoDecorationsPurchaser::Unlock(PhotoDecoration& item) {
    if (engine::Node* button = item.buyButton.get()) button->SetActive(false);
    if (engine::Node* lock = item.purchaseLock.get()) lock->SetActive(false);
}

}  // namespace hairsalon

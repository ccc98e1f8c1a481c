/*
 * Sells the salon's tools through one shared panel. ShowBuyPanel points the panel's button at a
 * tool, and the button leads back to Buy, which pays through the base class and then decides
 * whether to unlock. That decision depends on whether a tutorial exists and on whether the tool
 * was locked before the payment.
 */
#include "src/decor/shop/ToolsPurchasesController.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/decor/shop/Tool.h"
#include "src/presentation/TweenAnimator.h"
#include "src/salon/state/GameManager.h"
#include "src/salon/state/TutorialController.h"

namespace hairsalon {
namespace {
// The tutorial step a tool purchase completes.
constexpr int kBuyToolStep = 4;
}  // namespace

void ToolsPurchasesController::Start() {
    // Outside the hairstyling scene the locks are left as they are.
    if (!GameManager::sceneIsHairstyling) return;
    for (const auto& ref : tools)
        if (Tool* tool = ref.get(); tool && (tool->price == 0 || tool->IsBought()))
            if (engine::Node* lock = tool->priceLock.get()) lock->SetActive(false);
}

void ToolsPurchasesController::ShowBuyPanel(Purchasable* item) {
    auto* tool = dynamic_cast<Tool*>(item);
    if (!tool) return;
    OfferOn(buyToolButton.get(), tool);
    if (TweenAnimator* panel = toolPurchasePanel.get()) panel->PerformTween(1);
    if (engine::Image* picture = panelItemImage.get(); picture && tool->image) {
        picture->sprite = tool->image->sprite;
        // The colour is copied with the sprite, so the panel shows the tool in its button's tint.
        picture->color = tool->image->color;
        picture->SetNativeSize();
    }
    if (engine::Text* label = panelPriceText.get()) label->text = std::to_string(tool->price);
}

void ToolsPurchasesController::CloseBuyPanel() {
    if (TweenAnimator* panel = toolPurchasePanel.get()) panel->PerformTween(0);
}

void ToolsPurchasesController::Buy(Purchasable* item) {
    auto* tool = dynamic_cast<Tool*>(item);
    if (!tool) return;
    // A tool already open is left alone: pressing buy again opens nothing twice.
    const bool wasLocked = tool->priceLock ? tool->priceLock->activeSelf() : !tool->IsBought();
    // The lock state is read before this call because a successful purchase changes IsBought,
    // which stands in for the lock on a tool without one.
    PurchasesController::Buy(tool);
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->CompleteStep(kBuyToolStep);
        // IsBought cannot decide here: the base Buy returns before recording the tutorial's tool
        // in the salon.
        if (wasLocked) Unlock(*tool);
    } else if (wasLocked && tool->IsBought()) {
        Unlock(*tool);
    }
}

void ToolsPurchasesController::Unlock(Tool& tool) {
    if (engine::Node* lock = tool.priceLock.get()) lock->SetActive(false);
    tool.onPurchase.Invoke();
    if (TweenAnimator* feedback = correctPurchaseAnimator.get()) feedback->PerformTween(1);
}

}  // namespace hairsalon

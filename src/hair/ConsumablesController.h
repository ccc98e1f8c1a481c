#pragma once
// ConsumablesController: the refill panel of the tools' supplies. A supply is refilled
// for coins (the player's purchase) or for a rewarded ad watched to its end; a refused or
// cut-short ad refills nothing. The refill counters live in the saved-data store.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hairsalon {

class ActionsController;
class Consumable;
class TweenAnimator;

class ConsumablesController : public engine::Component {
public:
    static constexpr float TOLERANCE = 0.01f;

    // The seven supplies in supply order.
    std::vector<engine::Ref<Consumable>> consumables;
    // Tween of the panel: entry 1 slides it in, entry 0 out.
    engine::Ref<TweenAnimator> refillAnimator;
    engine::Ref<ActionsController> actionsController;
    int watchedAdForRefill = 0;
    int coloringRefillAmount = 0;
    int shampooRefillAmount = 0;

    // Shows the panel with the controls of supply `toolIndex`; nothing while it is in or moving.
    void ShowRefillPanel(int toolIndex);
    void CloseRefillPanel();
    void RefillForAd(int toolIndex);
    void RefillForInGameCash(int toolIndex);
    // The end of a refill ad: refills only when it was watched to the end.
    void Refill(bool confirmed, int toolIndex);

    void Start() override;

private:
    Consumable* At(int toolIndex) const;
    void CommonRefill(int toolIndex);
    void ShowButtonsOf(int toolIndex);
};

}  // namespace hairsalon

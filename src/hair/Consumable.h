#pragma once
// Consumable: a supply of a tool (colour spray, shampoos, sparkles) with its refill
// controls. Using it lowers the level down to 0; a refill raises it up to 1; an empty
// supply shows its "empty" badge and the tool opens the refill panel instead.
#include "engine/core/Ref.h"
#include "src/hair/Refillable.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace hairsalon {

class ConsumablesController;

class Consumable : public Refillable {
public:
    // Its supply index (the refillable type's value).
    int index = 0;
    engine::Ref<engine::Node> notificationForEmpty;
    engine::Ref<ConsumablesController> consumablesController;
    engine::Ref<engine::Text> priceText;
    // This supply's controls inside the refill panel.
    engine::Ref<engine::Node> refillButtons;
    int refillPrice = 0;

    // The refill price in coins at the player's reached tile.
    static int PriceForTile(int tileReached);

    void ConsumeFillAmountBy(float amount);
    void RefillFillAmount(float amount);
    void ShowRefillPanel();

    void Start() override;

private:
    void ShowEmptyBadge(bool show);
};

}  // namespace hairsalon

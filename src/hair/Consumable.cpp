/*
 * Keeps one supply's level between 0 and 1, prices its refill from the player's progress and
 * passes level changes on through ReferenceBackRefillableAmount. The price is worked out once, in
 * Start.
 */
#include "src/hair/Consumable.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "src/hair/ConsumablesController.h"
#include "src/salon/player/Player.h"

namespace hairsalon {

int Consumable::PriceForTile(int tileReached) {
    constexpr int kPrices[] = {40, 60, 80, 100, 120, 150};
    if (tileReached < 0) tileReached = 0;
    // Three tiles share a price: tile 7 is band 2 and costs 80, while tile 18 is band 6, past the
    // table, and costs 200.
    const int band = tileReached / 3;
    return band < 6 ? kPrices[band] : 200;
}

void Consumable::Start() {
    if (fillAmount <= 0) ShowEmptyBadge(true);
    const Player* p = CurrentPlayer();
    refillPrice = PriceForTile(p ? p->tileReached : 0);
    if (engine::Text* t = priceText.get()) t->text = std::to_string(refillPrice);
}

void Consumable::ShowEmptyBadge(bool show) {
    if (engine::Node* n = notificationForEmpty.get()) n->SetActive(show);
}

void Consumable::ConsumeFillAmountBy(float amount) {
    if (fillAmount <= 0) return;
    fillAmount = std::clamp(fillAmount - amount, 0.0f, 1.0f);
    ReferenceBackRefillableAmount();
}

void Consumable::RefillFillAmount(float amount) {
    if (fillAmount < 1) fillAmount = std::clamp(fillAmount + amount, 0.0f, 1.0f);
    // Runs for a supply that was already full too, so a refill clears the badge whatever the level
    // was.
    ShowEmptyBadge(false);
    ReferenceBackRefillableAmount();
}

void Consumable::ShowRefillPanel() {
    ShowEmptyBadge(true);
    if (ConsumablesController* c = consumablesController.get()) c->ShowRefillPanel(index);
}

}  // namespace hairsalon

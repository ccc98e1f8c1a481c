/*
 * Ties an item to its saved purchase by node name, so renaming a node loses its record and nodes
 * sharing a name share one.
 */
#include "src/decor/shop/Purchasable.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {

void Purchasable::Start() {
    if (engine::Text* label = priceText.get()) label->text = std::to_string(price);
}

std::string Purchasable::PurchasedKey() const { return node().name + PURCHASED_SUFFIX; }

bool Purchasable::IsBought() const { return SavedData::GetInt(PurchasedKey(), 0) > 0; }

}  // namespace hairsalon

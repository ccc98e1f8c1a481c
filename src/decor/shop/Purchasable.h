#pragma once
// Purchasable: an item bought with coins (a tool, a text sticker, a filter, a character on the
// selection screen, a salon seat). It is bought once the key-value store holds 1 under its
// object name followed by "_purchased".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace hairsalon {

class Purchasable : public engine::Component {
public:
    static constexpr const char* PURCHASED_SUFFIX = "_purchased";

    engine::Ref<engine::Text> priceText;  // optional
    int32_t price = 0;                     // coins

    // The label shows the price.
    void Start() override;

    // "<object name>_purchased".
    std::string PurchasedKey() const;
    // Whether the store records it as bought.
    bool IsBought() const;
};

}  // namespace hairsalon

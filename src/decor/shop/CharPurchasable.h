#pragma once
// CharPurchasable: a character of the selection screen bought with coins: the buy button laid
// over her until she is bought, and her purchase panel (entry 0 closes it).
#include "engine/core/Ref.h"
#include "src/decor/shop/Purchasable.h"

namespace engine {
class Node;
}

namespace hairsalon {

class TweenAnimator;

class CharPurchasable : public Purchasable {
public:
    engine::Ref<engine::Node> buyButton;
    engine::Ref<TweenAnimator> purchasePanel;
};

}  // namespace hairsalon

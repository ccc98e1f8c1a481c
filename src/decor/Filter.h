#pragma once
// Filter: a photo filter's button in the photo-editing scene, a coin-priced item. While it is
// not bought its lock shows and its buy button takes the tap. Until the coin shop's
// Purchasable lands, the price and the bought flag live here.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace hairsalon {

class Filter : public engine::Component {
public:
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Node> purchaseLock;
    // Coins; 0 is free.
    int price = 0;

    // Bought: the buy button stops taking taps and the lock hides.
    void Unlock();
    // Whether the lock shows.
    bool locked() const;
};

}  // namespace hairsalon

#pragma once
// Tool: a styling tool's button as a coin-priced item: the lock-and-price overlay over it, the
// tool's picture (shown in the buy panel) and what a purchase opens besides the button.
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "src/decor/shop/Purchasable.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace hairsalon {

class Tool : public Purchasable {
public:
    engine::Ref<engine::Node> priceLock;
    engine::Ref<engine::Image> image;
    // Called when a purchase unlocks the tool (not when it starts open).
    engine::UiEvent<> onPurchase;
};

}  // namespace hairsalon

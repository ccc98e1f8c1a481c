#pragma once
// PhotoDecoration: what text stickers and photo filters share as coin-priced items: the button
// that offers them for coins and the lock shown over them until they are bought.
#include "engine/core/Ref.h"
#include "src/decor/shop/Purchasable.h"

namespace engine {
class Node;
}

namespace hairsalon {

class PhotoDecoration : public Purchasable {
public:
    engine::Ref<engine::Node> buyButton;
    engine::Ref<engine::Node> purchaseLock;
};

}  // namespace hairsalon

#pragma once
// Seat: an extra salon seat bought with coins. Until it is bought a closed box stands in its
// place; a bought seat shows itself and its add-character button.
#include "engine/core/Ref.h"
#include "src/decor/shop/Purchasable.h"

namespace engine {
class Node;
}

namespace hairsalon {

class Seat : public Purchasable {
public:
    engine::Ref<engine::Node> addCharButton;
    engine::Ref<engine::Node> seatBox;   // shown while it is not bought
    engine::Ref<engine::Node> teleport;  // the effect a character arrives in
};

}  // namespace hairsalon

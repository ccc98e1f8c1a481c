#pragma once
// PurchasesController: the rule every coin purchase follows. The tools', the photo
// decorations', the characters' and the seats' purchasers derive from it: each calls Buy
// first and then unlocks its own kind of item.
#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace hairsalon {

class Purchasable;

class PurchasesController : public engine::Component {
public:
    // The tool the tutorial has the player buy in the salon; its purchase is recorded by the
    // tutorial itself when its gift boxes are collected.
    static constexpr const char* TUTORIAL_TOOL = "Texture7";

    // Nothing when the item is bought already. Otherwise the wallet pays its price (too few
    // coins: the wallet's own feedback and nothing else); then, unless it is the tutorial's
    // tool bought in the salon while the tutorial runs, the item is recorded as bought,
    // reported, and the store and the player record are saved.
    virtual void Buy(Purchasable* item);

protected:
    // A buy panel's button now buys `item` (whatever it bought before).
    void OfferOn(engine::Button* button, Purchasable* item);
};

}  // namespace hairsalon

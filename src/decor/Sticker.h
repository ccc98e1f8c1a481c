#pragma once
// Sticker: an item of the photo-editing scene's sticker bars. Its image becomes the sticker
// dragged onto the photo. A text sticker is a coin-priced item: while it is not bought its lock
// shows (and its buy button takes the tap); an item can also be locked behind an advertisement.
// Until the coin shop's Purchasable lands, the price lives here.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace hairsalon {

class Sticker : public engine::Component {
public:
    engine::Ref<engine::Button> buyButton;
    // Shown while it is not bought.
    engine::Ref<engine::Node> purchaseLock;
    // Shown while it is locked behind an advertisement.
    engine::Ref<engine::Node> adLock;
    // Its sprite becomes the sticker.
    engine::Ref<engine::Image> image;
    // Coins; 0 is free.
    int price = 0;

    // Bought: the buy button stops taking taps and the lock hides.
    void Unlock();
    // Whether either lock shows (such an item cannot be picked).
    bool locked() const;
};

}  // namespace hairsalon

#pragma once
// Wish: one wish card: the coins it pays for one, two and three stars (its labels show
// them), the wished hue ranges (0..1, or degrees), and the picture of the wished
// hairstyle, loaded from the packaged pictures when the card is first shown.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hairsalon {

class Wish : public engine::Component {
public:
    // Coins for 1, 2 and 3 stars.
    std::vector<int32_t> coinsForStars{0, 0, 0};
    // The labels that show them, same order.
    std::vector<engine::Ref<engine::Text>> coinsTexts;
    float minColorHue1 = 0, maxColorHue1 = 0, minColorHue2 = 0, maxColorHue2 = 0;
    // The card's picture and the packaged picture it shows (empty: the card keeps its own).
    engine::Ref<engine::Image> picture;
    std::string pictureName;

    // Coins for `stars` (1 to 3); 0 for a card without that entry.
    int32_t CoinsFor(int stars) const;
    // Every label shows the amount of its index.
    void ShowCoins();

    void Start() override;
    void OnEnable() override;

private:
    void LoadPicture();
    bool pictureLoaded_ = false;
};

}  // namespace hairsalon

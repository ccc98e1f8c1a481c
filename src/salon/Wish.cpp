/*
 * Fills a wish card: Start writes the coin amounts into the labels, and OnEnable loads the
 * hairstyle picture, at most once per card.
 */
#include "src/salon/Wish.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/salon/HairstylePicture.h"

namespace hairsalon {

int32_t Wish::CoinsFor(int stars) const {
    // The lower bound is tested first, because a negative number cast to size_t would become huge.
    if (stars < 1 || static_cast<size_t>(stars) > coinsForStars.size()) return 0;
    return coinsForStars[static_cast<size_t>(stars - 1)];
}

void Wish::ShowCoins() {
    for (size_t i = 0; i < coinsTexts.size(); ++i)
        if (engine::Text* label = coinsTexts[i].get()) label->text = std::to_string(CoinsFor(static_cast<int>(i) + 1));
}

void Wish::Start() { ShowCoins(); }

void Wish::OnEnable() { LoadPicture(); }

void Wish::LoadPicture() {
    if (pictureLoaded_ || pictureName.empty()) return;
    // Set before the attempt, so a failed load is not repeated at every enable; an empty name
    // returns earlier and leaves a later name its chance.
    pictureLoaded_ = true;
    engine::Image* image = picture.get();
    if (!image) return;
    // A missing picture leaves the card's own drawing.
    if (auto sprite = HairstylePicture::Load(pictureName)) image->sprite = std::move(sprite);
}

}  // namespace hairsalon

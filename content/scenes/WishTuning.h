#pragma once
// The wish cards of the salon: what each character's two wishes pay for one, two and three
// stars and which hues they ask for (degrees, or fractions of the wheel; see the example
// hairstyles' authoring scripts in tools/hairstyles/, which dye the hair in these hues),
// and the judging's thresholds, chosen by playing: a fair attempt at a wish earns three
// stars, half of it two, and the hair left as it came one.
#include <array>

namespace content::wish_tuning {

struct WishCard {
    const char* character;
    int index;                  // 1 or 2: the example "<character>HairstyleData<index>"
    std::array<int, 3> coins;   // for 1, 2 and 3 stars
    float minHue1, maxHue1, minHue2, maxHue2;
};

// Squared world distance summed over the front hair's points (each at most 10) below which
// the shape matches the example. Measured on the packaged examples: the wished cut made 13 px
// off the example's line and sprayed along another path sums 3.7 (Bagel) to 4.5 (Abby), the
// same hairstyle finished 2.5 s later 0.4, hair left as it came 6.0 (Bagel) to 96 (Jade)
// against the first wishes.
inline constexpr float kMaxPointsOffset = 5;
// Share of the scalp and front hair (percent) above which the colour matches: the examples'
// spray covers about 90 percent, untouched hair has none of the wished hues.
inline constexpr float kMinCorrectColorPercentage = 45;

// Coins of the generic card's face (it pays from the character's first card).
inline constexpr std::array<int, 3> kGenericCoins{10, 20, 30};

// Card 1 of each character asks for her hair short in one colour, card 2 for it long, wavy
// and in another. The wished hue range (degrees) is the dye's hue on the palette and its
// neighbours, and never holds her own hair's hue nor white (the scalp's 0); the second range
// repeats the first, as no wish takes two colours.
inline constexpr WishCard kCards[] = {
    {"Abby", 1, {10, 20, 30}, 270, 330, 270, 330},
    {"Abby", 2, {10, 25, 40}, 175, 215, 175, 215},
    {"Amy", 1, {10, 20, 30}, 270, 330, 270, 330},
    {"Amy", 2, {10, 25, 40}, 85, 150, 85, 150},
    {"Ash", 1, {10, 20, 30}, 85, 150, 85, 150},
    {"Ash", 2, {10, 25, 40}, 175, 215, 175, 215},
    {"Bagel", 1, {10, 20, 30}, 215, 255, 215, 255},
    {"Bagel", 2, {10, 25, 40}, 270, 330, 270, 330},
    {"Daisy", 1, {10, 20, 30}, 215, 255, 215, 255},
    {"Daisy", 2, {10, 25, 40}, 270, 330, 270, 330},
    {"Gabriello", 1, {15, 30, 45}, 270, 330, 270, 330},
    {"Gabriello", 2, {15, 35, 50}, 85, 150, 85, 150},
    {"Gwen", 1, {10, 20, 30}, 215, 255, 215, 255},
    {"Gwen", 2, {10, 25, 40}, 270, 330, 270, 330},
    {"Jade", 1, {10, 20, 30}, 175, 215, 175, 215},
    {"Jade", 2, {10, 25, 40}, 85, 150, 85, 150},
    {"Lu", 1, {10, 20, 30}, 270, 330, 270, 330},
    {"Lu", 2, {10, 25, 40}, 85, 150, 85, 150},
    {"Maggie", 1, {10, 20, 30}, 215, 255, 215, 255},
    {"Maggie", 2, {10, 25, 40}, 270, 330, 270, 330},
    {"Pearl", 1, {10, 20, 30}, 175, 215, 175, 215},
    {"Pearl", 2, {10, 25, 40}, 85, 150, 85, 150},
    {"Yuki", 1, {10, 20, 30}, 270, 330, 270, 330},
    {"Yuki", 2, {10, 25, 40}, 85, 150, 85, 150},
};

}  // namespace content::wish_tuning

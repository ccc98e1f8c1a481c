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
// the shape matches the example.
inline constexpr float kMaxPointsOffset = 60;
// Share of the scalp and front hair (percent) above which the colour matches.
inline constexpr float kMinCorrectColorPercentage = 45;

// Coins of the generic card's face (it pays from the character's first card).
inline constexpr std::array<int, 3> kGenericCoins{10, 20, 30};

// The wished hue ranges are the palette's hue of the dye and its neighbours; the second
// range repeats the first unless a wish takes two colours.
inline constexpr WishCard kCards[] = {
    {"Abby", 1, {10, 20, 30}, 270, 330, 270, 330},     {"Abby", 2, {10, 25, 40}, 180, 220, 180, 220},
    {"Ash", 1, {10, 20, 30}, 200, 250, 200, 250},      {"Ash", 2, {10, 25, 40}, 80, 150, 80, 150},
    {"Bagel", 1, {10, 20, 30}, 270, 330, 270, 330},    {"Bagel", 2, {10, 25, 40}, 180, 220, 180, 220},
    {"Daisy", 1, {10, 20, 30}, 200, 250, 200, 250},    {"Daisy", 2, {10, 25, 40}, 270, 330, 270, 330},
    {"Gabriello", 1, {15, 30, 45}, 270, 330, 270, 330}, {"Gabriello", 2, {15, 35, 50}, 80, 150, 80, 150},
    {"Lu", 1, {10, 20, 30}, 270, 330, 270, 330},       {"Lu", 2, {10, 25, 40}, 80, 150, 80, 150},
    {"Maggie", 1, {10, 20, 30}, 200, 250, 200, 250},   {"Maggie", 2, {10, 25, 40}, 270, 330, 270, 330},
    {"Pearl", 1, {10, 20, 30}, 180, 220, 180, 220},    {"Pearl", 2, {10, 25, 40}, 80, 150, 80, 150},
    {"Yuki", 1, {10, 20, 30}, 270, 330, 270, 330},     {"Yuki", 2, {10, 25, 40}, 200, 250, 200, 250},
    {"Jade", 1, {10, 20, 30}, 270, 330, 270, 330},     {"Jade", 2, {10, 25, 40}, 180, 220, 180, 220},
    {"Gwen", 1, {10, 20, 30}, 200, 250, 200, 250},     {"Gwen", 2, {10, 25, 40}, 270, 330, 270, 330},
    {"Amy", 1, {10, 20, 30}, 180, 220, 180, 220},      {"Amy", 2, {10, 25, 40}, 80, 150, 80, 150},
};

}  // namespace content::wish_tuning

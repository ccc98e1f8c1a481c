#pragma once
// Prices in coins of everything the shop sells, and where the salon's seats stand. A new
// player starts with 50 coins and a salon visit's wish is meant to pay about 20 to 40 (the
// wishes' cards hold their own amounts), so the first texture costs one visit, the dearest
// tools three or four: a child earns a new tool every few visits.
#include <string_view>

#include "engine/core/Vec3.h"

namespace content::shop_tuning {

// The standard tools, the first three textures, the first shampoo and the first two sparkles are free.
inline constexpr int kFreeTextures = 3;
// Textures from the fourth on: this much, and this much more every three textures (30 to 90).
inline constexpr int kFirstTexturePrice = 30, kTexturePriceStep = 10;
inline constexpr int kShampooPrices[3] = {0, 50, 70};
inline constexpr int kParticlesPrices[3] = {0, 0, 80};

// The price of a tool button by its name ("Texture7", "Shampoo2"); 0 for a free one.
constexpr int ToolPrice(std::string_view tool) {
    auto number = [&](std::string_view prefix) {
        int n = 0;
        for (char c : tool.substr(prefix.size())) n = n * 10 + (c - '0');
        return n;
    };
    if (tool.starts_with("Texture")) {
        const int i = number("Texture");
        return i < kFreeTextures ? 0 : kFirstTexturePrice + kTexturePriceStep * ((i - kFreeTextures) / 3);
    }
    if (tool.starts_with("Shampoo")) return kShampooPrices[(number("Shampoo") - 1) % 3];
    if (tool.starts_with("Particles")) return kParticlesPrices[(number("Particles") - 1) % 3];
    return 0;
}

// The salon's two extra seats: their prices, where they stand (world units) and how far above
// (below, when negative) their box the price tag sits, clear of the tool tabs and the vending machine.
inline constexpr int kSeatPrices[2] = {150, 250};
inline constexpr engine::Vec3 kSeatPlaces[2] = {{-5.4f, -3.05f, 0}, {2.9f, -3.6f, 0}};
inline constexpr float kSeatTagAbove[2] = {1.0f, -0.9f};

// Characters of the selection screen that cost coins once (the rest are open or wait for a star).
struct CharacterPrice {
    const char* name;
    int price;
};
inline constexpr CharacterPrice kCharacterPrices[] = {{"Pearl", 120}, {"Gabriello", 200}};

}  // namespace content::shop_tuning

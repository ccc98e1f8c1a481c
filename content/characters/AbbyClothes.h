#pragma once
// Abby's clothes: every costume and hand-held item of the clothes table as skins of
// her skeleton (an outfit on her body and sleeves, headwear over her hair, an item in
// her right paw), her own open-hand and fist skins, and the pictures they show.
#include <nlohmann/json.hpp>

namespace content {

// Headwear and held items draw over the front hair (which takes 99 and below).
inline constexpr int kAbbyHatOrder = 120;

// Paints the clothes' pictures (once per run).
void RegisterAbbyClothesArt();
// Adds the "Hat" and "Item" slots and the clothes and hand skins to her skeleton document.
void AddAbbyClothes(nlohmann::json& doc);

}  // namespace content

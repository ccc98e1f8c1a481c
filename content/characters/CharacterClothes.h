#pragma once
// CharacterClothes: the table of costumes (their look, one row each) and hand-held
// items that every character's DressUpLoader points into, and the loader itself.
#include <memory>
#include <vector>

#include "engine/core/Color32.h"
#include "src/decor/Clothes.h"

namespace engine {
class Node;
}

namespace content {

// How a costume looks on a character's body.
struct Outfit {
    enum class Pattern { None, Dots, Stars, Stripes, Scales, Rainbow, Buttons, Flowers, Panel };
    enum class Collar { None, Ermine, Shells, Scarf, Ruff };
    enum class Hat { None, RainHat, SunHat, Witch, Crown, Tiara, Bandana, Tricorn, Shell, Antenna, Horn, HornFlowers };
    hairsalon::Clothes::Type type = hairsalon::Clothes::Type::clothesDefault;
    hairsalon::DressUpLoader::ClothesTheme theme = hairsalon::DressUpLoader::ClothesTheme::standard;
    bool dress = true;  // a skirt; otherwise trousers
    engine::Color32 main{}, second{}, trim{};
    Pattern pattern = Pattern::None;
    Collar collar = Collar::None;
    Hat hat = Hat::None;
};

// The thirteen costumes in costume-number order.
const std::vector<Outfit>& Outfits();

// The loader's tables: the costumes, and the ten hand-held items (the empty hand first).
std::vector<std::shared_ptr<hairsalon::Clothes>> CostumeTable();
std::vector<std::shared_ptr<hairsalon::Clothes>> HoldableTable();

// Gives a character template its DressUpLoader with both tables.
void AddDressUpLoader(engine::Node& character);

}  // namespace content

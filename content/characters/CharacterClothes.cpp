/*
 * Keeps costume looks in one fixed table and derives from it the plainer costume list that a
 * character's loader receives. Outfits() holds the full rows; CostumeTable() walks them in order
 * and copies only type and theme into new Clothes objects, so colours, pattern, collar and hat
 * stay behind in the Outfit rows. Hand-held items have no look here and come from a separate list.
 * AddDressUpLoader() ties both lists to a character node.
 */
#include "content/characters/CharacterClothes.h"

#include "engine/core/Node.h"
#include "src/decor/DressUpLoader.h"

namespace content {
namespace {
using T = hairsalon::Clothes::Type;
using Theme = hairsalon::DressUpLoader::ClothesTheme;
using P = Outfit::Pattern;
using C = Outfit::Collar;
using H = Outfit::Hat;

// Sets just these two fields; anything else in the Clothes object keeps its own default.
std::shared_ptr<hairsalon::Clothes> Make(T type, Theme theme) {
    auto c = std::make_shared<hairsalon::Clothes>();
    c->type = type;
    c->theme = theme;
    return c;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so references to its rows stay valid
// between calls.
const std::vector<Outfit>& Outfits() {
    // Rows are filled by position, in the order Outfit declares its fields. The three colours are
    // main, second and trim, and swapping them still compiles.
    static const std::vector<Outfit> outfits = {
        {T::clothesDefault, Theme::standard, true, {128, 206, 190, 255}, {255, 250, 236, 255}, {255, 250, 236, 255}, P::Dots, C::None, H::None},
        {T::clothesYellowMale, Theme::yellow, false, {255, 210, 60, 255}, {90, 120, 200, 255}, {240, 170, 40, 255}, P::Buttons, C::None, H::RainHat},
        {T::clothesYellowFemale, Theme::yellow, true, {255, 220, 80, 255}, {255, 255, 255, 255}, {255, 170, 60, 255}, P::Flowers, C::None, H::SunHat},
        {T::clothesWitchMale, Theme::witch, false, {120, 70, 170, 255}, {80, 60, 90, 255}, {140, 220, 90, 255}, P::Stars, C::None, H::Witch},
        {T::clothesWitchFemale, Theme::witch, true, {140, 80, 190, 255}, {150, 240, 110, 255}, {120, 210, 80, 255}, P::Stars, C::None, H::Witch},
        {T::clothesRoyalMale, Theme::royal, false, {200, 40, 70, 255}, {60, 60, 120, 255}, {246, 196, 72, 255}, P::Buttons, C::Ermine, H::Crown},
        {T::clothesRoyalFemale, Theme::royal, true, {255, 140, 190, 255}, {246, 196, 72, 255}, {246, 196, 72, 255}, P::Dots, C::Ruff, H::Tiara},
        {T::clothesPirateFemale, Theme::pirate, true, {220, 60, 60, 255}, {255, 255, 255, 255}, {60, 50, 60, 255}, P::Stripes, C::None, H::Bandana},
        {T::clothesPirateMale, Theme::pirate, false, {250, 245, 235, 255}, {70, 60, 70, 255}, {150, 90, 50, 255}, P::Stripes, C::None, H::Tricorn},
        {T::clothesMermaidFemale, Theme::mermaid, true, {60, 200, 190, 255}, {255, 170, 200, 255}, {255, 150, 190, 255}, P::Scales, C::Shells, H::Shell},
        {T::clothesAlien, Theme::alien, false, {190, 200, 225, 255}, {110, 255, 160, 255}, {110, 255, 160, 255}, P::Panel, C::None, H::Antenna},
        {T::clothesUnicornMale, Theme::unicorn, false, {250, 250, 255, 255}, {200, 180, 250, 255}, {255, 170, 210, 255}, P::None, C::Scarf, H::Horn},
        {T::clothesUnicornFemale, Theme::unicorn, true, {255, 200, 230, 255}, {255, 255, 255, 255}, {200, 170, 250, 255}, P::Rainbow, C::None, H::HornFlowers},
    };
    return outfits;
}

// Entry i matches Outfits()[i]: row 1, the yellow male outfit, becomes costumes[1]. Reordering the
// rows therefore renumbers the costumes. Each call allocates fresh objects, so characters don't
// share them.
std::vector<std::shared_ptr<hairsalon::Clothes>> CostumeTable() {
    std::vector<std::shared_ptr<hairsalon::Clothes>> table;
    for (const Outfit& o : Outfits()) table.push_back(Make(o.type, o.theme));
    return table;
}

std::vector<std::shared_ptr<hairsalon::Clothes>> HoldableTable() {
    // Position is the item's index in the loader, so handEmpty must stay at 0.
    const std::pair<T, Theme> items[] = {
        {T::handEmpty, Theme::standard},    {T::handYellow01, Theme::yellow},   {T::handWitch01, Theme::witch},
        {T::handWitch02, Theme::witch},     {T::handRoyal01, Theme::royal},     {T::handPirate01, Theme::pirate},
        {T::handPirate02, Theme::pirate},   {T::handMermaid01, Theme::mermaid}, {T::handAlien01, Theme::alien},
        {T::handUnicorn01, Theme::unicorn}};
    std::vector<std::shared_ptr<hairsalon::Clothes>> table;
    for (auto [type, theme] : items) table.push_back(Make(type, theme));
    return table;
}

void AddDressUpLoader(engine::Node& character) {
    auto* loader = character.AddComponent<hairsalon::DressUpLoader>();
    loader->costumes = CostumeTable();
    loader->holdables = HoldableTable();
}

}  // namespace content

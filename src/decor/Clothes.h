#pragma once
// Clothes: the data of one costume or hand-held item: which skin of the character's
// skeleton it is, its theme, and replacement pictures for some of the skin's parts.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/decor/DressUpLoader.h"

namespace engine {
class Material;
class Skeleton;
class Sprite;
}  // namespace engine

namespace hairsalon {

class Clothes {
public:
    // Each name is also the skin's name in the skeleton data.
    enum class Type : int32_t {
        clothesDefault = 0, clothesYellowMale = 1, clothesYellowFemale = 2, clothesWitchMale = 3,
        clothesWitchFemale = 4, clothesRoyalMale = 5, clothesRoyalFemale = 6, clothesPirateFemale = 7,
        clothesPirateMale = 8, clothesMermaidFemale = 9, clothesAlien = 10, clothesUnicornMale = 11,
        clothesUnicornFemale = 12, handEmpty = 13, handYellow01 = 14, handWitch01 = 15, handWitch02 = 16,
        handRoyal01 = 17, handPirate01 = 18, handPirate02 = 19, handMermaid01 = 20, handAlien01 = 21,
        handUnicorn01 = 22,
    };
    static constexpr int TYPE_COUNT = 23;
    // The skin name of a type ("clothesWitchMale"); empty for a number out of range.
    static std::string_view TypeName(Type type);

    Type type = Type::clothesDefault;
    DressUpLoader::ClothesTheme theme = DressUpLoader::ClothesTheme::standard;
    // Replacement pictures, each for the skin attachment named as the picture.
    std::vector<std::shared_ptr<engine::Sprite>> parts;

    // Adds the skin named `path` to the skeleton's composed skin, then shows each part in
    // place of the attachment named as it (the last match wins). The material is kept for
    // renderers that use one.
    void AddToSkin(engine::Skeleton& skeleton, const std::shared_ptr<engine::Material>& material,
                   std::string_view path) const;
    // Takes each part's attachment (the last of that name) off the composed skin.
    static void RemoveParts(engine::Skeleton& skeleton, const std::vector<std::shared_ptr<engine::Sprite>>& parts);
};

}  // namespace hairsalon

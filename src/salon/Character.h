#pragma once
// Character: the data of one animal customer, on the character's root node.
// Its hair takes `defaultHairColor` for every newly grown ribbon point.
#include "engine/core/Color32.h"
#include "engine/core/Component.h"

namespace hairsalon {

class Character : public engine::Component {
public:
    // Colour of new hair (8-bit RGBA).
    engine::Color32 defaultHairColor{255, 255, 255, 255};
};

}  // namespace hairsalon

#pragma once
// Character: the data of one animal customer, on the character's root node.
// Its hair takes `defaultHairColor` for every newly grown ribbon point.
#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace hairsalon {

class Character : public engine::Component {
public:
    // Local position and scale of the character on the quest finish screen.
    engine::Vec3 winPosition{0, 0, 0};
    engine::Vec3 winScale{1, 1, 1};
    // Colour of new hair (8-bit RGBA).
    engine::Color32 defaultHairColor{255, 255, 255, 255};
    // Where head, face and nose accessories sit on this character (local to the character node).
    engine::Vec3 headOffset{0, 0, 0};
    engine::Vec3 faceOffset{0, 0, 0};
    engine::Vec3 noseOffset{0, 0, 0};
};

}  // namespace hairsalon

#pragma once
// ThemeData: how one themed object looks in one salon theme (set with the scene).
#include <memory>
#include <string>

#include "engine/core/Vec3.h"

namespace engine {
class Sprite;
}

namespace hairsalon {

struct ThemeData {
    // Picture for the object's sprite renderer or UI image.
    std::shared_ptr<engine::Sprite> sprite;
    // Local position (a UI element takes x and y as its anchored position).
    engine::Vec3 position{};
    // World Euler angles, degrees.
    engine::Vec3 rotation{};
    engine::Vec3 scale{1, 1, 1};
    // The object is switched off in this theme (wins over doNotEnable).
    bool hide = false;
    // The theme leaves the object's on/off state as it is.
    bool doNotEnable = false;
    // The object's name in this theme and the animator bool raised; empty keeps the name.
    std::string objectName;
};

}  // namespace hairsalon

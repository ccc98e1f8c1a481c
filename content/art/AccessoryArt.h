#pragma once
// AccessoryArt: the pictures of the head, face and nose accessories of the dress-up
// bars, flat and outlined like the characters, one per item of AccessoryLooks().
#include <memory>
#include <span>

namespace engine {
class Sprite;
}

namespace content {

struct AccessoryLook {
    // Template "Accessories/<name>" and the object's name.
    const char* name;
    // 0, 1 head, 2 face, 3 nose (AccessoryProperties::Type).
    int type;
    // Its number within its bar.
    int index;
    // Size of the picture, world units.
    float width, height;
};

std::span<const AccessoryLook> AccessoryLooks();
// The picture of AccessoryLooks()[i], painted once.
std::shared_ptr<engine::Sprite> AccessorySprite(size_t i);

}  // namespace content

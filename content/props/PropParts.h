#pragma once
// What the salon's tappable props share: their outline shade, their sprites at the
// props' resolution, and their node (a skeleton in the background with a collider
// the size of the prop, so a tap on it reaches the prop's controller).
#include <functional>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {
class Node;
class Scene;
class SkeletonAnimation;
}  // namespace engine

namespace content {

class Painter;

engine::Color32 PropEdge(engine::Color32 fill);

// `paint(painter, centreX, centreY, pixelsPerUnit)` draws the sprite `name`, `w` x `h` world units.
void PaintPropSprite(const char* name, float w, float h, engine::Vec2 pivot,
                     const std::function<void(Painter&, double, double, double)>& paint);

struct PropNode {
    engine::Node* node;
    engine::SkeletonAnimation* animation;
};

PropNode CreatePropNode(engine::Scene& scene, const char* name, const char* skeleton, engine::Vec2 size,
                        engine::Vec3 position, int order);

}  // namespace content

/*
 * Paints and assembles what the salon's props share: PaintPropSprite supplies the common pixel
 * density, and CreatePropNode joins a skeleton and a collider on one node.
 */
#include "content/props/PropParts.h"

#include "content/art/Canvas.h"
#include "content/art/Painter.h"
#include "content/props/SalonPropsTuning.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"

namespace content {

engine::Color32 PropEdge(engine::Color32 fill) {
    return Shade(fill, props_tuning::kOutline);
}

void PaintPropSprite(const char* name, float w, float h, engine::Vec2 pivot,
                     const std::function<void(Painter&, double, double, double)>& paint) {
    // Sizes are in world units, so at 120 pixels per unit a 1.8 x 3.3 sprite comes to 216 x 396
    // pixels.
    PaintSprite(name, w, h, pivot, props_tuning::kPixelsPerUnit, paint);
}

PropNode CreatePropNode(engine::Scene& scene, const char* name, const char* skeleton, engine::Vec2 size,
                        engine::Vec3 position, int order) {
    engine::Node* node = scene.CreateNode(name);
    node->transform().SetLocalPosition(position);
    auto* anim = node->AddComponent<engine::SkeletonAnimation>(engine::SkeletonAnimation::Settings{
        .skeletonData = skeleton, .skins = {}, .sortingLayer = "Background", .sortingOrder = order});
    // The collider takes the size given by the caller; it isn't measured from the skeleton.
    node->AddComponent<engine::BoxCollider2D>(size);
    return {node, anim};
}

}  // namespace content

/*
 * Builds the canvas geometry of one skeleton slot from the owner's current pose: the skeleton
 * picks the attachment, the slot's bone places its vertices, and the sprite supplies texture, uvs
 * and triangles.
 */
#include "engine/anim/SkeletonSlotGraphic.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

SkeletonSlotGraphic::SkeletonSlotGraphic(SkeletonAnimation* owner, int slot, size_t maxVertices)
    : owner_(owner), slot_(slot) {
    raycastTarget = false;
    slotPositions_.reserve(maxVertices);
}

bool SkeletonSlotGraphic::GetGeometry(DrawGeometry& out) {
    SkeletonAnimation* owner = owner_.get();
    const Skeleton* skeleton = owner ? owner->skeleton() : nullptr;
    if (!skeleton) return false;
    const RegionAttachment* a = skeleton->SlotAttachment(slot_);
    if (!a || a->vertices.empty()) return false;
    const Color slotColor = skeleton->slots()[static_cast<size_t>(slot_)].color;
    // Channels multiply: a slot alpha of 0.5 under a graphic alpha of 0.5 gives 0.25, and a
    // product of 0 skips the draw.
    const Color c{slotColor.r * color.r, slotColor.g * color.g, slotColor.b * color.b, slotColor.a * color.a};
    if (c.a <= 0) return false;
    const int bone = skeleton->data().slots[static_cast<size_t>(slot_)].bone;
    const Skeleton::BoneWorld& w = skeleton->worlds()[static_cast<size_t>(bone)];
    // Sizes up to the reserved maxVertices reuse the same memory.
    slotPositions_.resize(a->vertices.size());
    for (size_t i = 0; i < slotPositions_.size(); ++i) slotPositions_[i] = w.Apply(a->vertices[i]);
    ApplyColor(out);
    // Set after ApplyColor so the product with the slot's colour is the one that stays.
    out.color = c.To32();
    out.texture = a->sprite->texture().get();
    out.positions2 = slotPositions_;
    out.uvs = a->sprite->uv();
    out.triangles = a->sprite->triangles();
    return true;
}

}  // namespace engine

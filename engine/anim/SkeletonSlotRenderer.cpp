/*
 * Builds the scene geometry of one skeleton slot from the owner's current pose, and reports false
 * when there is nothing to draw: no owner or skeleton, no attachment with vertices, or a fully
 * transparent slot.
 */
#include "engine/anim/SkeletonSlotRenderer.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

SkeletonSlotRenderer::SkeletonSlotRenderer(SkeletonAnimation* owner, int slot, size_t maxVertices)
    : owner_(owner), slot_(slot) {
    positions_.reserve(maxVertices);
}

bool SkeletonSlotRenderer::GetGeometry(DrawGeometry& out) {
    SkeletonAnimation* owner = owner_.get();
    const Skeleton* skeleton = owner ? owner->skeleton() : nullptr;
    if (!skeleton) return false;
    const RegionAttachment* a = skeleton->SlotAttachment(slot_);
    if (!a || a->vertices.empty()) return false;
    const Color c = skeleton->slots()[static_cast<size_t>(slot_)].color;
    if (c.a <= 0) return false;
    // Bone space to skeleton space; the slot's node sits on the skeleton's node unmoved.
    const int bone = skeleton->data().slots[static_cast<size_t>(slot_)].bone;
    const Skeleton::BoneWorld& w = skeleton->worlds()[static_cast<size_t>(bone)];
    // Attachments may differ in vertex count; within the reserved maxVertices a change of size
    // does not allocate.
    positions_.resize(a->vertices.size());
    for (size_t i = 0; i < positions_.size(); ++i) positions_[i] = w.Apply(a->vertices[i]);
    out.texture = a->sprite->texture().get();
    out.positions2 = positions_;
    out.uvs = a->sprite->uv();
    out.triangles = a->sprite->triangles();
    out.color = c.To32();
    // Called once out.color holds the slot's colour, so the tint step does not meet a leftover
    // value.
    ApplyMaterialTint(out);
    return true;
}

}  // namespace engine

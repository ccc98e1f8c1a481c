#pragma once
// SkeletonSlotRenderer: draws one slot of a SkeletonAnimation: the attachment the
// slot shows this frame, placed by its bone, in the slot's colour. Each slot is
// its own drawable on its own node (a child of the skeleton's node, named as the
// slot), so a skeleton's parts sort with everything else by layer and order (hair
// can sit between the head and the face). Made by SkeletonAnimation.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/Drawable.h"

namespace engine {

class SkeletonAnimation;

class SkeletonSlotRenderer : public Drawable {
public:
    // `maxVertices`: the most vertices any attachment of the slot has (the buffer is made once).
    SkeletonSlotRenderer(SkeletonAnimation* owner, int slot, size_t maxVertices);

    int slot() const { return slot_; }
    bool GetGeometry(DrawGeometry& out) override;

private:
    Ref<SkeletonAnimation> owner_;
    int slot_;
    std::vector<Vec2> positions_;
};

}  // namespace engine

#pragma once
// SkeletonSlotGraphic: one slot of a SkeletonAnimation drawn in a canvas (a skeleton made
// with Settings::inCanvas): the attachment the slot shows this frame, placed by its bone,
// in the slot's colour times the graphic's. Skeleton units are the canvas's reference
// pixels, counted from the skeleton node's origin. Slots draw in sibling order, which
// SkeletonAnimation makes the slots' own order. It takes no pointer hits.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonAnimation;

class SkeletonSlotGraphic : public Graphic {
public:
    SkeletonSlotGraphic(SkeletonAnimation* owner, int slot, size_t maxVertices);

    int slot() const { return slot_; }
    bool GetGeometry(DrawGeometry& out) override;
    bool HitTest(Vec2) const override { return false; }

private:
    Ref<SkeletonAnimation> owner_;
    int slot_;
    std::vector<Vec2> slotPositions_;
};

}  // namespace engine

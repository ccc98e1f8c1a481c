#pragma once
// SpriteRenderer: draws a sprite's mesh (its quad or its own finer mesh) at the
// node, multiplied by `color` and by per-vertex colours when given, then tinted
// by the material's "_TintColor" if it has one. The sprite's texture is used,
// not the material's.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"
#include "engine/render/Drawable.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    // Multiplies the sprite; components in [0, 1].
    Color color{1, 1, 1, 1};
    // Mirror about the node's origin (the sprite's pivot).
    bool flipX = false, flipY = false;

    // Per-vertex colours, one per vertex of the sprite's mesh (e.g. a painted scalp);
    // ignored (with a log line) while their count differs. Empty: the sprite is drawn in `color`.
    void SetVertexColors(std::span<const Color32> colors);
    const std::vector<Color32>& vertexColors() const { return vertexColors_; }

    bool GetGeometry(DrawGeometry& out) override;

private:
    std::vector<Color32> vertexColors_;
    bool warned_ = false;
};

}  // namespace engine

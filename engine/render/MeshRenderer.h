#pragma once
// MeshRenderer: draws the mesh of the node's MeshFilter with its material's
// texture and tint (no material: untextured, in the vertex colours).
#include "engine/render/Drawable.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Drawable {
public:
    bool GetGeometry(DrawGeometry& out) override;

private:
    bool warnedNoFilter_ = false;
};

}  // namespace engine

#pragma once
// DrawGeometry: what a Drawable hands the renderer for one frame. The spans
// point into the drawable's own storage and stay valid until it is drawn.
#include <span>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Material.h"

namespace engine {

class Texture;

struct DrawGeometry {
    // Null draws the triangles untextured, in their vertex colours.
    const Texture* texture = nullptr;
    // Node-local positions: either 3D ...
    std::span<const Vec3> positions3;
    // ... or 2D (z = 0). Exactly one of the two is filled.
    std::span<const Vec2> positions2;
    // Normalised texture coordinates, one per vertex (clamped to [0, 1] when drawn).
    std::span<const Vec2> uvs;
    // Three vertex indices per triangle.
    std::span<const int> triangles;
    // One per vertex, or empty for white.
    std::span<const Color32> colors;
    // Multiplies every vertex colour (c * k / 255).
    Color32 color{255, 255, 255, 255};
    // Applied after `color` when hasTint (see Material::ApplyTint).
    bool hasTint = false;
    Color32 tint = Material::NEUTRAL_TINT;
    // Mirror the local positions about the node's origin.
    bool flipX = false, flipY = false;
    // Set by the renderer once it has logged this geometry as invalid, so it logs once.
    bool* warnedInvalid = nullptr;
};

}  // namespace engine

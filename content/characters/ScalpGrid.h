#pragma once
// ScalpGrid: gives a scalp sprite a fine grid mesh clipped to the scalp's shape,
// so the scalp can be painted per vertex. Every character's scalp uses it.
#include <functional>

#include "engine/core/Vec2.h"

namespace engine {
class Sprite;
}

namespace content {

// Lays a columns x rows grid over the sprite and keeps the cells the shape reaches
// (any corner or the centre inside). `inside` takes sprite-local world units (the
// pivot at the origin, y up). False when no cell is kept (the sprite keeps its quad).
bool SetScalpGrid(engine::Sprite& sprite, int columns, int rows, const std::function<bool(engine::Vec2)>& inside);

}  // namespace content

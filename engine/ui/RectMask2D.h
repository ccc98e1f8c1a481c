#pragma once
// RectMask2D: clips the graphics below its node (not its own) to its screen rectangle
// (axis-aligned, the box around the rect), in drawing and in hit testing. Masks nest by
// intersection. The usual viewport of a ScrollRect.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine

#pragma once
// TextAnchor: a 9-way placement inside a rectangle (text alignment, layout child alignment).
// The order is the usual one: upper row left to right, then middle, then lower.
#include "engine/core/Vec2.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Where the anchor sits as fractions of the rectangle, x from the left, y from the bottom (y up):
// UpperLeft is (0, 1), MiddleCenter (0.5, 0.5), LowerRight (1, 0).
constexpr Vec2 TextAnchorFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine

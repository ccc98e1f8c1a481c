/*
 * Three lerps, then two, then one give the point: one-dimensional control values 0, 0, 1, 1 at t =
 * 0.5 become 0, 0.5, 1, then 0.25, 0.75, then 0.5.
 */
#include "src/hair/Bezier.h"

#include <algorithm>

namespace hairsalon {

using engine::Vec2;

Vec2 Bezier::EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Vec2 ab = Vec2::LerpUnclamped(a, b, t);
    Vec2 bc = Vec2::LerpUnclamped(b, c, t);
    Vec2 cd = Vec2::LerpUnclamped(c, d, t);
    Vec2 abc = Vec2::LerpUnclamped(ab, bc, t);
    Vec2 bcd = Vec2::LerpUnclamped(bc, cd, t);
    return Vec2::LerpUnclamped(abc, bcd, t);
}

}  // namespace hairsalon

#pragma once
// Bezier: the cubic curve of one strand segment.
#include "engine/core/Vec2.h"

namespace hairsalon {

class Bezier {
public:
    // Point at t (clamped to [0, 1]) of the cubic with control points a, b, c, d,
    // by repeated linear interpolation.
    static engine::Vec2 EvaluateCubic(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, float t);
};

}  // namespace hairsalon

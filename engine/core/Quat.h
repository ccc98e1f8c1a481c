#pragma once
// Quat: a rotation. Euler angles are degrees applied about z, then x, then y.
#include "engine/core/Vec3.h"

namespace engine {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(Vec3 degrees);
    static Quat AngleZ(float degrees);
    // Euler angles in degrees, each in [0, 360).
    Vec3 ToEuler() const;
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(Vec3 v) const;
    Quat Conjugate() const { return {-x, -y, -z, w}; }
};

// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

}  // namespace engine

/*
 * Builds and multiplies column-major affine matrices from a translation, a quaternion and a scale.
 * TRS and InverseTRS share RotationColumns and differ in how they lay its nine values out: as
 * columns for the forward matrix, as rows for the inverse, since a rotation's transpose is its
 * inverse.
 */
#include "engine/core/Mat4.h"

namespace engine {
namespace {
// Fills r by column, r[col * 3 + row]. The quaternion must have unit length, or the result is no
// pure rotation.
void RotationColumns(const Quat& q, float r[9]) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // column 0, 1, 2
    r[0] = 1 - 2 * (yy + zz); r[1] = 2 * (xy + wz);     r[2] = 2 * (xz - wy);
    r[3] = 2 * (xy - wz);     r[4] = 1 - 2 * (xx + zz); r[5] = 2 * (yz + wx);
    r[6] = 2 * (xz + wy);     r[7] = 2 * (yz - wx);     r[8] = 1 - 2 * (xx + yy);
}
float SafeInverse(float s) { return s == 0.0f ? 0.0f : 1.0f / s; }
}  // namespace

Mat4 Mat4::TRS(Vec3 t, const Quat& q, Vec3 s) {
    float r[9];
    RotationColumns(q, r);
    Mat4 o;
    o.m[0] = r[0] * s.x; o.m[1] = r[1] * s.x; o.m[2] = r[2] * s.x; o.m[3] = 0;
    o.m[4] = r[3] * s.y; o.m[5] = r[4] * s.y; o.m[6] = r[5] * s.y; o.m[7] = 0;
    o.m[8] = r[6] * s.z; o.m[9] = r[7] * s.z; o.m[10] = r[8] * s.z; o.m[11] = 0;
    o.m[12] = t.x; o.m[13] = t.y; o.m[14] = t.z; o.m[15] = 1;
    return o;
}

Mat4 Mat4::InverseTRS(Vec3 t, const Quat& q, Vec3 s) {
    // (T R S)^-1 = S^-1 R^T T^-1
    float r[9];
    RotationColumns(q, r);
    float ix = SafeInverse(s.x), iy = SafeInverse(s.y), iz = SafeInverse(s.z);
    Mat4 o;
    // Rows of R^T are the columns of R, each scaled by the inverse scale.
    o.m[0] = r[0] * ix; o.m[4] = r[1] * ix; o.m[8] = r[2] * ix;
    o.m[1] = r[3] * iy; o.m[5] = r[4] * iy; o.m[9] = r[5] * iy;
    o.m[2] = r[6] * iz; o.m[6] = r[7] * iz; o.m[10] = r[8] * iz;
    o.m[3] = 0; o.m[7] = 0; o.m[11] = 0; o.m[15] = 1;
    // MultiplyVector skips the translation slots, so this is S^-1 R^T t. With no rotation, scale 2
    // and t.x = 4, it.x is 2 and m[12] is -2, which takes x = 4 back to 0.
    Vec3 it = o.MultiplyVector(t);
    o.m[12] = -it.x; o.m[13] = -it.y; o.m[14] = -it.z;
    return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.m[c * 4 + row] = m[0 * 4 + row] * o.m[c * 4 + 0] + m[1 * 4 + row] * o.m[c * 4 + 1] +
                               m[2 * 4 + row] * o.m[c * 4 + 2] + m[3 * 4 + row] * o.m[c * 4 + 3];
    return r;
}

}  // namespace engine

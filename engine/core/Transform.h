#pragma once
// Transform: a node's place. Local values are relative to the parent; world
// values are cached and recomputed lazily when anything above changes.
// A zero scale is legal (cut hair): its inverse is 0 on that axis, never inf.
#include "engine/core/Mat4.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

namespace engine {

class Node;

class Transform {
public:
    explicit Transform(Node& owner) : node_(owner) {}

    Node& node() const { return node_; }

    Vec3 localPosition() const { return localPosition_; }
    // Local Euler angles in degrees, each read in [0, 360).
    Vec3 localEulerAngles() const;
    Vec3 localScale() const { return localScale_; }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(Vec3 s);

    // World position.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    // World Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    const Quat& rotation() const;
    void SetRotation(const Quat& q);
    // Product of the scales from the root down (exact while rotations are about z
    // and scales uniform or aligned).
    Vec3 lossyScale() const;

    // Moves in world space to (x, y), turning to `degreesZ` about z; z and the
    // other angles are kept. Used by physics to write a body's pose back.
    void SetWorldPose2D(float x, float y, float degreesZ);

    Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().MultiplyPoint(world); }
    Vec3 TransformVector(Vec3 v) const { return localToWorld().MultiplyVector(v); }
    Vec3 InverseTransformVector(Vec3 v) const { return worldToLocal().MultiplyVector(v); }
    Vec3 TransformDirection(Vec3 d) const { return rotation().Rotate(d); }

    const Mat4& localToWorld() const;
    const Mat4& worldToLocal() const;

    // Marks this transform and everything below it as needing recomputation.
    void Invalidate();

private:
    void Refresh() const;

    Node& node_;
    // Read for every rigid point every frame: the flag and the world position share a cache line.
    mutable bool dirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable Vec3 worldPosition_{};
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};

    mutable Mat4 localToWorld_;
    mutable Mat4 worldToLocal_;
    mutable Quat worldRotation_;
    mutable Vec3 lossyScale_{1, 1, 1};
};

}  // namespace engine

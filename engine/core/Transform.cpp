/*
 * Stores a node's local position, rotation and scale, and derives world values from them on
 * demand. Setters write local state and call Invalidate, which marks the subtree dirty; the
 * getters call Refresh, which pulls the parent's values up the chain and caches the result.
 * World-space setters convert through the parent into local values first. localEuler_ and
 * localRotation_ describe the same rotation, so whatever changes one must write the other.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

Vec3 Transform::localEulerAngles() const {
    // Angles are stored as given and wrapped only on reading: -90 is kept as it is and reads as
    // 270.
    return {WrapDegrees(localEuler_.x), WrapDegrees(localEuler_.y), WrapDegrees(localEuler_.z)};
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 d) {
    localEuler_ = d;
    localRotation_ = Quat::Euler(d);
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = q;
    localEuler_ = q.ToEuler();
    Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Invalidate();
}

void Transform::Invalidate() {
    // A dirty transform's subtree is dirty already, so the walk stops there.
    if (dirty_) return;
    dirty_ = true;
    inverseDirty_ = true;
    for (int i = 0, n = node_.childCount(); i < n; ++i) node_.GetChild(i)->transform().Invalidate();
}

// Asking the parent for its matrix refreshes the parent first, so a clean transform has clean
// ancestors. Invalidate relies on this when it stops at a dirty one.
void Transform::Refresh() const {
    if (!dirty_) return;
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    if (Node* p = node_.parent()) {
        const Transform& pt = p->transform();
        localToWorld_ = pt.localToWorld() * local;
        worldRotation_ = pt.rotation() * localRotation_;
        lossyScale_ = Vec3::Scale(pt.lossyScale(), localScale_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    // The translation sits in elements 12 to 14 of the matrix.
    worldPosition_ = {localToWorld_.m[12], localToWorld_.m[13], localToWorld_.m[14]};
    dirty_ = false;
    inverseDirty_ = true;
}

const Mat4& Transform::localToWorld() const {
    Refresh();
    return localToWorld_;
}

const Mat4& Transform::worldToLocal() const {
    Refresh();
    if (inverseDirty_) {
        Mat4 inv = Mat4::InverseTRS(localPosition_, localRotation_, localScale_);
        // The inverse of parent * local is local inverse * parent inverse, so the order is the
        // reverse of the one in Refresh.
        if (Node* p = node_.parent()) inv = inv * p->transform().worldToLocal();
        worldToLocal_ = inv;
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vec3 Transform::position() const {
    Refresh();
    return worldPosition_;
}

void Transform::SetPosition(Vec3 p) {
    Node* parent = node_.parent();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = (14 - 10) /
    // 2 = 2.
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(p) : p);
}

const Quat& Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

Vec3 Transform::eulerAngles() const { return rotation().ToEuler(); }

void Transform::SetRotation(const Quat& q) {
    Node* parent = node_.parent();
    // The conjugate undoes the parent's rotation, which holds for unit quaternions only.
    SetLocalRotation(parent ? parent->transform().rotation().Conjugate() * q : q);
}

void Transform::SetEulerAngles(Vec3 d) { SetRotation(Quat::Euler(d)); }

Vec3 Transform::lossyScale() const {
    Refresh();
    return lossyScale_;
}

void Transform::SetWorldPose2D(float x, float y, float degreesZ) {
    Node* parent = node_.parent();
    const Quat* parentRot = parent ? &parent->transform().rotation() : nullptr;
    // With x and y both zero a quaternion turns about z alone, so angles can simply be subtracted.
    const bool planar = localRotation_.x == 0 && localRotation_.y == 0 &&
                        (!parentRot || (parentRot->x == 0 && parentRot->y == 0));
    if (planar) {
        // Physics writes thousands of these a step: rotations about z only need
        // one angle and one sine/cosine, no Euler round trips.
        float parentZ = parentRot ? 2.0f * std::atan2(parentRot->z, parentRot->w) * (180.0f / 3.14159265358979f) : 0;
        // For a parent turned by 90 degrees z and w are equal, atan2 gives 45 and doubling gives
        // 90; a target of 120 then leaves a local angle of 30.
        float localZ = degreesZ - parentZ;
        if (parent) {
            const Transform& pt = parent->transform();
            // World z must be read from the old local position before the next line overwrites it.
            float worldZ = pt.localToWorld().MultiplyPoint(localPosition_).z;
            localPosition_ = pt.worldToLocal().MultiplyPoint({x, y, worldZ});
        } else {
            localPosition_ = {x, y, localPosition_.z};
        }
        localEuler_ = {0, 0, localZ};
        localRotation_ = Quat::AngleZ(localZ);
        Invalidate();
        return;
    }
    // Position and angles are both read before any local field changes, since the getters may
    // recompute from those fields.
    Vec3 world = position();
    world.x = x;
    world.y = y;
    Vec3 euler = eulerAngles();
    euler.z = degreesZ;
    Quat worldRot = Quat::Euler(euler);
    if (parent) {
        localPosition_ = parent->transform().InverseTransformPoint(world);
        localRotation_ = parent->transform().rotation().Conjugate() * worldRot;
    } else {
        localPosition_ = world;
        localRotation_ = worldRot;
    }
    localEuler_ = localRotation_.ToEuler();
    Invalidate();
}

}  // namespace engine

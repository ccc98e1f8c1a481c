/*
 * Puts a node at an offset on a skeleton's bone. Awake registers it with the skeleton, whose calls
 * to Follow then move the node; the bone's index is looked up on the first Follow and kept.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

BoneFollower::BoneFollower(SkeletonAnimation* skeleton, std::string bone, Vec2 offset)
    : skeleton_(skeleton), boneName_(std::move(bone)), offset_(offset) {}

void BoneFollower::Awake() {
    SkeletonAnimation* s = skeleton_.get();
    if (!s || registered_) return;
    registered_ = true;
    s->AddFollower(this);
}

void BoneFollower::Follow() {
    SkeletonAnimation* s = skeleton_.get();
    if (!s || !s->Initialize()) return;
    if (bone_ < 0) {
        bone_ = s->data()->FindBone(boneName_);
        if (bone_ < 0) {
            Log::Warning("BoneFollower on '" + node().name + "': no bone \"" + boneName_ + "\"");
            // Dropping the reference makes later calls return at the top, so the warning is logged
            // once.
            skeleton_.Reset();
            return;
        }
    }
    const Skeleton::BoneWorld& w = s->skeleton()->worlds()[static_cast<size_t>(bone_)];
    const Vec2 p = w.Apply(offset_);
    const Transform& base = s->transform();
    const Vec3 world = base.TransformPoint({p.x, p.y, 0});
    const float z = base.eulerAngles().z + w.rotation();
    // Unchanged poses are left alone, so resting hair is not disturbed.
    if (written_ && world.x == lastX_ && world.y == lastY_ && z == lastZ_) return;
    Transform& t = transform();
    // Keeps the node's own z, so its depth does not change.
    t.SetPosition({world.x, world.y, t.position().z});
    t.SetEulerAngles({0, 0, z});
    written_ = true;
    lastX_ = world.x, lastY_ = world.y, lastZ_ = z;
}

}  // namespace engine

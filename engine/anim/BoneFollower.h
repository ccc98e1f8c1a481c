#pragma once
// BoneFollower: keeps its node on a skeleton bone: world position and rotation
// (not scale) follow the bone every time the skeleton is posed, right after it.
// Nodes that move with a bone (hair on the head, anchors for accessories) carry one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

class SkeletonAnimation;

class BoneFollower : public Component {
public:
    // `offset`: the node's place in the bone's space.
    BoneFollower(SkeletonAnimation* skeleton, std::string bone, Vec2 offset = {});

    const std::string& boneName() const { return boneName_; }
    int bone() const { return bone_; }

    // Moves the node onto the bone now (the skeleton calls it after each pose).
    void Follow();

    void Awake() override;

private:
    Ref<SkeletonAnimation> skeleton_;
    std::string boneName_;
    Vec2 offset_;
    int bone_ = -1;
    bool registered_ = false;
    bool written_ = false;
    float lastX_ = 0, lastY_ = 0, lastZ_ = 0;
};

}  // namespace engine

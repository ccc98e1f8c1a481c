#pragma once
// SkeletonAnimation: a skeleton on a node. At Initialize it loads its data
// (SkeletonJson::Load by name) and makes one child node per slot with its
// drawable; every frame it advances its AnimationState, poses the skeleton (flat
// arrays, parents first) and moves its BoneFollowers onto their bones. Nodes that
// move with a bone (hair on the head) carry a BoneFollower.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

class BoneFollower;
class Node;

class SkeletonAnimation : public Component {
public:
    // Seconds a character's animation takes to fade in over the one before.
    static constexpr float DEFAULT_MIX_DURATION = 0.15f;
    struct Settings {
        std::string skeletonData;        // the TextAsset's name in Resources
        std::vector<std::string> skins;  // composed in order; empty: the base skin
        bool loop = true;                // used by SetAnimationName
        float timeScale = 1;             // animation seconds per frame second
        std::string sortingLayer = "Default";
        int sortingOrder = 0;            // added to each slot's order
        int trackCount = 4;
        // Seconds over which an animation fades in over the one it replaces, on every
        // track (AnimationState::SetMixDuration changes one track's); 0 switches at once.
        float mixDuration = DEFAULT_MIX_DURATION;
        // Drawn in the canvas above the node (UI, skeleton units are reference pixels) instead of
        // by the cameras; the slots then draw in their order as siblings (SkeletonSlotGraphic).
        bool inCanvas = false;
    };


    SkeletonAnimation() = default;
    explicit SkeletonAnimation(Settings s) : settings_(std::move(s)) {}

    // Loads the data and makes the slot nodes now (a template calls it to hang nodes from bones
    // before anything wakes); Awake calls it otherwise. False when the data is missing.
    bool Initialize();
    bool valid() const { return skeleton_ != nullptr; }

    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }
    const SkeletonData* data() const { return skeleton_ ? &skeleton_->data() : nullptr; }
    const Settings& settings() const { return settings_; }

    // Track 0's animation name, empty when none plays.
    std::string_view AnimationName() const;
    // Plays the animation on track 0 with the loop setting; the name already playing is left to run
    // on. An empty name clears the track; an unknown one is logged and ignored.
    void SetAnimationName(std::string_view name);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop) { settings_.loop = loop; }
    float timeScale = 1;

    // Composes skins again (see Skeleton::SetSkins).
    bool SetSkins(std::span<const std::string> names);

    // Added to the bone's animated position every frame (e.g. eyes looking at a point), in its
    // parent's units.
    void SetBoneOffset(int bone, Vec2 offset);

    // Makes `node` follow the bone from now on (adds a BoneFollower); `offset` in the bone's space.
    BoneFollower* Follow(Node& node, std::string bone, Vec2 offset = {});
    void AddFollower(BoneFollower* follower);

    // Advances by `dt`, poses and moves the followers (Update does this with the frame time).
    void Tick(float dt);

    void Awake() override;
    void Update() override;

private:
    void Pose();

    Settings settings_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<Vec2> offsets_;
    std::vector<Ref<BoneFollower>> followers_;
    bool initialized_ = false;
};

}  // namespace engine

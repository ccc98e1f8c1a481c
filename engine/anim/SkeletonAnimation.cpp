/*
 * Runs a skeleton on a node. Initialize loads the shared data, builds the Skeleton and
 * AnimationState from it and hangs a drawable child node for each slot. Tick advances the state,
 * resets the pose, applies the animation and calls Pose, which adds the bone offsets, composes the
 * world placements and moves the followers. The reset has to come before Pose, because offsets are
 * added onto whatever the bones hold. When loading fails skeleton_ stays null, and Tick, SetSkins
 * and the animation name calls then do nothing.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/anim/SkeletonSlotGraphic.h"
#include "engine/anim/SkeletonSlotRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

bool SkeletonAnimation::Initialize() {
    // Set before loading, so a failed load is not tried again: later calls just report false.
    if (initialized_) return valid();
    initialized_ = true;
    // Overwrites a timeScale assigned before this call; changes made afterwards hold.
    timeScale = settings_.timeScale;
    std::shared_ptr<SkeletonData> data = SkeletonJson::Load(settings_.skeletonData);
    if (!data) return false;
    skeleton_ = std::make_unique<Skeleton>(data);
    if (!skeleton_->SetSkins(settings_.skins))
        Log::Warning("SkeletonAnimation on '" + node().name + "': a skin of the list is not in " + data->name);
    state_ = std::make_unique<AnimationState>(data, settings_.trackCount);
    state_->SetMixDuration(settings_.mixDuration);
    // One entry per bone: Pose indexes offsets_ by bone with no check of its own.
    offsets_.assign(data->bones.size(), Vec2{});

    // The largest vertex count that any skin's attachment brings to each slot, e.g. 9 when one
    // skin's has 4 and another's 9; a slot without entries gets 0.
    std::vector<size_t> most(data->slots.size(), 0);
    for (const SkinData& skin : data->skins)
        for (const SkinData::Entry& e : skin.entries)
            most[static_cast<size_t>(e.slot)] =
                std::max(most[static_cast<size_t>(e.slot)], data->attachments[static_cast<size_t>(e.attachment)].vertices.size());
    if (settings_.inCanvas) {
        // A canvas draws siblings in order, so the slot nodes are made in the slots' order.
        std::vector<size_t> byOrder(data->slots.size());
        for (size_t i = 0; i < byOrder.size(); ++i) byOrder[i] = i;
        // Stable, so slots of equal order keep their index order: orders 2, 0, 0 give slots 1, 2,
        // 0.
        std::stable_sort(byOrder.begin(), byOrder.end(),
                         [&](size_t a, size_t b) { return data->slots[a].order < data->slots[b].order; });
        for (size_t i : byOrder)
            Node::Create(data->slots[i].name, &node())
                ->AddComponent<SkeletonSlotGraphic>(this, static_cast<int>(i), most[i]);
    } else {
        for (size_t i = 0; i < data->slots.size(); ++i) {
            const SlotData& s = data->slots[i];
            Node* slotNode = Node::Create(s.name, &node());
            auto* r = slotNode->AddComponent<SkeletonSlotRenderer>(this, static_cast<int>(i), most[i]);
            r->SetSortingLayerName(settings_.sortingLayer);
            r->sortingOrder = settings_.sortingOrder + s.order;
        }
    }
    // Also places followers that were added before the data was there.
    Pose();
    return true;
}

std::string_view SkeletonAnimation::AnimationName() const {
    if (!state_) return {};
    return state_->GetCurrent(0)->name(skeleton_->data());
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    // Repeating the current name returns here, so a loop setting changed since then is not passed
    // on.
    if (!state_ || name == AnimationName()) return;
    if (name.empty()) {
        state_->ClearTrack(0);
        return;
    }
    if (!state_->SetAnimation(0, name, settings_.loop))
        Log::Warning("SkeletonAnimation on '" + node().name + "': no animation \"" + std::string(name) + "\"");
}

bool SkeletonAnimation::SetSkins(std::span<const std::string> names) {
    if (!skeleton_) return false;
    // The list is kept even when a name in it turns out to be unknown.
    settings_.skins.assign(names.begin(), names.end());
    return skeleton_->SetSkins(names);
}

void SkeletonAnimation::SetBoneOffset(int bone, Vec2 offset) {
    // An index outside the skeleton, such as the -1 of a failed FindBone, is ignored.
    if (bone >= 0 && static_cast<size_t>(bone) < offsets_.size()) offsets_[static_cast<size_t>(bone)] = offset;
}

BoneFollower* SkeletonAnimation::Follow(Node& n, std::string bone, Vec2 offset) {
    auto* f = n.AddComponent<BoneFollower>(this, std::move(bone), offset);
    AddFollower(f);
    return f;
}

void SkeletonAnimation::AddFollower(BoneFollower* follower) {
    // A follower already in the list is not added twice, so Pose moves it once per call.
    if (std::find(followers_.begin(), followers_.end(), Ref<BoneFollower>(follower)) != followers_.end()) return;
    followers_.emplace_back(follower);
    if (valid()) follower->Follow();
}

void SkeletonAnimation::Awake() { Initialize(); }

void SkeletonAnimation::Update() { Tick(Time::deltaTime()); }

void SkeletonAnimation::Tick(float dt) {
    // state_ is made together with skeleton_, so this test covers both.
    if (!skeleton_) return;
    state_->Update(dt * timeScale);
    // Removes the last frame's offsets too. Without it a bone that no timeline keys, with offset
    // (2, 0), would drift by 2 more each frame.
    skeleton_->SetToSetupPose();
    state_->Apply(*skeleton_);
    Pose();
}

void SkeletonAnimation::Pose() {
    auto bones = skeleton_->bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i].x += offsets_[i].x;
        bones[i].y += offsets_[i].y;
    }
    // After the offsets, so a bone's children move with it, and before the followers are placed.
    skeleton_->UpdateWorldTransform();
    for (const Ref<BoneFollower>& f : followers_)
        if (BoneFollower* p = f.get()) p->Follow();
}

}  // namespace engine

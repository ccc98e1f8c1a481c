/*
 * Moves a tree of nodes by keyframes. Sample brings the time into the clip's range, binds again if
 * the tree has changed, then has Evaluate work out a value for each track and writes it to that
 * track's node. The path lookups are kept in the caller's ClipBinding, so code that samples every
 * frame should hold on to one.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// The reference points into the tracks vector and the next AddTrack may invalidate it, so fill in
// one track before adding another.
AnimationTrack& AnimationClip::AddTrack(AnimatedProperty property, std::string path) {
    tracks.push_back(AnimationTrack{std::move(path), property, {}, {}});
    return tracks.back();
}

Vec3 AnimationClip::Evaluate(const AnimationTrack& track, float time) {
    const auto& k = track.keys;
    if (k.empty()) return {};
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    for (size_t i = 1; i < k.size(); ++i) {
        if (time > k[i].time) continue;
        float span = k[i].time - k[i - 1].time;
        // Keys at 1 s and 3 s sampled at 1.5 give f = 0.25. Angles are blended as plain numbers,
        // so 350 to 10 turns back through 180.
        float f = span > 0 ? (time - k[i - 1].time) / span : 1.0f;
        const Vec3 a = k[i - 1].value, b = k[i].value;
        return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
    }
    return k.back().value;
}

void AnimationClip::Bind(Node& root, ClipBinding& b) const {
    b.clip = this;
    b.root = &root;
    b.trackCount = tracks.size();
    b.version = Node::hierarchyVersion();
    b.targets.resize(tracks.size());
    for (size_t i = 0; i < tracks.size(); ++i)
        b.targets[i] = tracks[i].path.empty() ? &root : root.FindChild(tracks[i].path);
}

void AnimationClip::Sample(Node& root, float time) const {
    ClipBinding binding;
    Sample(root, time, binding);
}

void AnimationClip::Sample(Node& root, float time, ClipBinding& binding) const {
    if (binding.clip != this || binding.root != &root || binding.trackCount != tracks.size() ||
        binding.version != Node::hierarchyVersion())
        Bind(root, binding);
    if (loop && length > 0) {
        time = std::fmod(time, length);
        // fmod keeps the sign: -0.5 in a 2 s clip becomes 1.5.
        if (time < 0) time += length;
    } else if (time > length) {
        time = length;
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        // A track before this one may have changed the tree (a setter, an activation).
        if (binding.version != Node::hierarchyVersion()) Bind(root, binding);
        Node* target = binding.targets[i];
        if (!target || track.keys.empty()) continue;
        Vec3 v = Evaluate(track, time);
        switch (track.property) {
            case AnimatedProperty::LocalPosition: target->transform().SetLocalPosition(v); break;
            case AnimatedProperty::LocalEuler: target->transform().SetLocalEulerAngles(v); break;
            case AnimatedProperty::LocalScale: target->transform().SetLocalScale(v); break;
            // This value is interpolated too, so keys 0 and 1 switch the node halfway between
            // them.
            case AnimatedProperty::Active: target->SetActive(v.x >= 0.5f); break;
            case AnimatedProperty::Custom:
                if (track.setter) track.setter(*target, v);
                break;
        }
    }
}

}  // namespace engine

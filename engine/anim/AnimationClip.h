#pragma once
// AnimationClip: a small keyframed clip. Each track moves one property of the
// animated node or of a descendant (by child path), interpolating linearly
// between keys; a track with a setter animates anything else (an alpha, a fill).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec3.h"

namespace engine {

class Node;

enum class AnimatedProperty { LocalPosition, LocalEuler, LocalScale, Active, Custom };

struct Keyframe {
    float time = 0;     // seconds from the clip's start
    Vec3 value;         // x only for one-value properties
};

struct AnimationTrack {
    std::string path;   // "" for the animated node, else "child/grandchild"
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;  // in time order
    // For Custom: receives the node and the interpolated value.
    std::function<void(Node&, Vec3)> setter;
};

class AnimationClip;

// A clip's track targets under one root, found by path once and reused every frame until
// the tree changes (a node made, re-parented or destroyed) or the clip or root differ.
// Names are read when binding.
struct ClipBinding {
    const AnimationClip* clip = nullptr;
    const Node* root = nullptr;
    size_t trackCount = 0;
    uint64_t version = 0;
    std::vector<Node*> targets;  // one per track; null where the path finds nothing
};

class AnimationClip {
public:
    std::string name;
    float length = 1;   // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);
    // Adds a track and returns it for its keys.
    AnimationTrack& AddTrack(AnimatedProperty property, std::string path = {});
    // Applies every track at `time` seconds (clamped, or wrapped when looping), through
    // `binding` (bound again when stale).
    void Sample(Node& root, float time, ClipBinding& binding) const;
    // The same with a binding of its own, for callers that sample once.
    void Sample(Node& root, float time) const;
    void Bind(Node& root, ClipBinding& binding) const;
    // The track's value at `time` (clamped to its first and last keys).
    static Vec3 Evaluate(const AnimationTrack& track, float time);
};

}  // namespace engine

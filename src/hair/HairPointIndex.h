#pragma once
// HairPointIndex: what the styling tools need to know about each point of
// HairStats::activePointsRb, worked out once per loaded character instead of
// searched for every frame: the point's strand, the next point towards the tip
// and the strand's root. Points are named by their index in activePointsRb.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RigidBody2D;
}

namespace hairsalon {

class HairCreator;

class HairPointIndex {
public:
    static constexpr int NONE = -1;

    // Rebuilds the tables when the registry's active points changed since the last call.
    static void Refresh();
    static size_t size() { return strand_.size(); }
    // The point's strand, or null when it is gone.
    static HairCreator* StrandOf(int point);
    // The point's first child on the chain (towards the tip), or NONE at the tip.
    static int ChildOf(int point) { return child_[static_cast<size_t>(point)]; }
    // The strand's "Root" (its first point), or NONE when the strand has no active root.
    static int RootOf(int point) { return root_[static_cast<size_t>(point)]; }
    static engine::RigidBody2D* Body(int point);
    // The point's index in HairStats::pointsRb (which also holds the inactive points), or NONE.
    static int RbIndexOf(int point) { return rbIndex_[static_cast<size_t>(point)]; }
    // Forgets the tables (scene resets).
    static void Reset();

private:
    static void Rebuild();

    static inline std::vector<engine::Ref<HairCreator>> strand_;
    static inline std::vector<int> child_, root_, rbIndex_;
    static inline size_t builtSize_ = 0;
    static inline engine::Ref<engine::RigidBody2D> builtFirst_, builtLast_;
};

}  // namespace hairsalon

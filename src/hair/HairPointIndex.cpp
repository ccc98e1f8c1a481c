/*
 * Keeps flat lookup tables beside HairStats::activePointsRb, so finding a point's strand, next
 * point or root is one array read. Refresh is the gate: it compares the list's length and both end
 * bodies with those noted at the last build and calls Rebuild when they differ. Tables and list
 * share their indices, so Refresh has to run after the list changes and before a lookup.
 */
#include "src/hair/HairPointIndex.h"

#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/physics/RigidBody2D.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"

namespace hairsalon {

using engine::Node;
using engine::RigidBody2D;

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("HairPointIndex", [] { HairPointIndex::Reset(); });
}  // namespace

void HairPointIndex::Refresh() {
    const auto& points = HairStats::activePointsRb;
    // A new load makes new bodies, so the ends of the list tell a new registry apart.
    if (points.size() == builtSize_ && (points.empty() || (points.front() == builtFirst_ && points.back() == builtLast_)))
        return;
    Rebuild();
}

void HairPointIndex::Rebuild() {
    const auto& points = HairStats::activePointsRb;
    const size_t n = points.size();
    // Every table gets n entries up front, so a point whose body is gone keeps null and NONE.
    strand_.assign(n, nullptr);
    child_.assign(n, NONE);
    root_.assign(n, NONE);
    rbIndex_.assign(n, NONE);
    std::unordered_map<const RigidBody2D*, int> inAll;
    inAll.reserve(HairStats::pointsRb.size());
    for (size_t i = 0; i < HairStats::pointsRb.size(); ++i)
        if (RigidBody2D* b = HairStats::pointsRb[i].get()) inAll.emplace(b, static_cast<int>(i));
    // Keyed by node, because the child lookups below yield nodes rather than bodies.
    std::unordered_map<const Node*, int> indexOf;
    indexOf.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (RigidBody2D* b = points[i].get()) indexOf.emplace(&b->node(), static_cast<int>(i));
    for (size_t i = 0; i < n; ++i) {
        RigidBody2D* b = points[i].get();
        if (!b) continue;
        if (auto it = inAll.find(b); it != inAll.end()) rbIndex_[i] = it->second;
        Node& node = b->node();
        HairCreator* hc = node.GetComponentInParent<HairCreator>();
        strand_[i] = hc;
        // A first child that is not an active point is missing from indexOf and stays NONE. For
        // one strand listed as Root, "1", "2" the children become 1, 2, NONE and the roots 0, 0,
        // 0.
        if (node.childCount() > 0)
            if (auto it = indexOf.find(node.GetChild(0)); it != indexOf.end()) child_[i] = it->second;
        if (hc && hc->node().childCount() > 0)
            if (auto it = indexOf.find(hc->node().GetChild(0)); it != indexOf.end()) root_[i] = it->second;
    }
    builtSize_ = n;
    // front() and back() need a non-empty list, so an empty one is noted with empty references.
    builtFirst_ = n ? points.front() : engine::Ref<RigidBody2D>{};
    builtLast_ = n ? points.back() : engine::Ref<RigidBody2D>{};
}

// The index is not checked; it must lie in 0 .. size() - 1.
HairCreator* HairPointIndex::StrandOf(int point) { return strand_[static_cast<size_t>(point)].get(); }

RigidBody2D* HairPointIndex::Body(int point) { return HairStats::activePointsRb[static_cast<size_t>(point)].get(); }

void HairPointIndex::Reset() {
    strand_.clear();
    child_.clear();
    root_.clear();
    rbIndex_.clear();
    builtSize_ = 0;
    builtFirst_.Reset();
    builtLast_.Reset();
}

}  // namespace hairsalon

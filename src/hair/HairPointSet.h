#pragma once
// HairPointSet: the hair points picked during a drag (Raycaster.closestPoints),
// as indices into HairStats::activePointsRb. Adding is constant time and, once
// the capacity is reserved for the loaded hair, never allocates.
#include <cstdint>
#include <vector>

namespace hairsalon {

class HairPointSet {
public:
    // Makes room for points 0 .. count - 1.
    void Reserve(size_t count) {
        if (member_.size() < count) member_.resize(count, 0);
        order_.reserve(count);
    }
    // False when the point was already in the set.
    bool Add(int point) {
        if (point < 0) return false;
        if (static_cast<size_t>(point) >= member_.size()) Reserve(static_cast<size_t>(point) + 1);
        if (member_[static_cast<size_t>(point)]) return false;
        member_[static_cast<size_t>(point)] = 1;
        order_.push_back(point);
        return true;
    }
    bool Contains(int point) const {
        return point >= 0 && static_cast<size_t>(point) < member_.size() && member_[static_cast<size_t>(point)];
    }
    void Clear() {
        for (int p : order_) member_[static_cast<size_t>(p)] = 0;
        order_.clear();
    }
    bool empty() const { return order_.empty(); }
    size_t size() const { return order_.size(); }
    // In the order they were picked.
    const std::vector<int>& points() const { return order_; }

private:
    std::vector<uint8_t> member_;
    std::vector<int> order_;
};

}  // namespace hairsalon

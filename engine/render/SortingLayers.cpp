/*
 * Holds the layer table in one static list, where a layer's index is its id and a separate rank
 * gives its place in the drawing order. Lookups scan or index that list, Add appends to it and
 * Reset rebuilds the defaults. Ids hold only because entries are never removed or reordered
 * between resets.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <utility>

#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {
// Ids in the order they were defined; ranks give the drawing order.
std::vector<std::pair<std::string, int>> Defaults() {
    // "Default" must stay first because its index has to equal DEFAULT_ID; its rank of 1 still
    // draws it after "Background".
    return {{"Default", 1}, {"Background", 0}, {"Character", 2}, {"Hair", 3}, {"Foreground", 4}, {"UI", 5}};
}
}  // namespace

std::vector<SortingLayers::Layer>& SortingLayers::layers() {
    static std::vector<Layer> list = [] {
        std::vector<Layer> l;
        for (auto& [n, r] : Defaults()) l.push_back({n, r});
        return l;
    }();
    return list;
}

int SortingLayers::Add(std::string_view name) {
    int existing = IdOf(name);
    if (existing >= 0) return existing;
    auto& l = layers();
    int top = -1;
    for (const auto& layer : l) top = std::max(top, layer.rank);
    // With just the six defaults the highest rank is 5, so the first added layer gets rank 6 and
    // id 6.
    l.push_back({std::string(name), top + 1});
    return static_cast<int>(l.size()) - 1;
}

int SortingLayers::IdOf(std::string_view name) {
    const auto& l = layers();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SortingLayers::NameOf(int id) {
    static const std::string none;
    const auto& l = layers();
    // The reference points into the list, so it must not be held across Add or Reset.
    return id >= 0 && static_cast<size_t>(id) < l.size() ? l[static_cast<size_t>(id)].name : none;
}

int SortingLayers::Rank(int id) {
    const auto& l = layers();
    if (id >= 0 && static_cast<size_t>(id) < l.size()) return l[static_cast<size_t>(id)].rank;
    return l[DEFAULT_ID].rank;
}

int SortingLayers::count() { return static_cast<int>(layers().size()); }

void SortingLayers::Reset() {
    auto& l = layers();
    l.clear();
    for (auto& [n, r] : Defaults()) l.push_back({n, r});
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("SortingLayers", [] { SortingLayers::Reset(); });
}  // namespace

}  // namespace engine

/*
 * Looks accessories up by name with a linear search over the slots, whose order is kept. Lookups
 * return copies, so changing a result does not change the record; edits go through Add, Set and
 * Remove. Names may repeat, because Add does not check for them.
 */
#include "src/decor/AccessoriesData.h"

#include <algorithm>
#include <utility>

namespace hairsalon {

Accessory AccessoriesData::At(int position) const {
    // With two entries, 0 and 1 are valid, while -1 and 2 give a blank accessory.
    if (position < 0 || position >= Count()) return {};
    return slots[static_cast<size_t>(position)];
}

Accessory AccessoriesData::Get(std::string_view name) const {
    auto it = std::find_if(slots.begin(), slots.end(), [name](const Accessory& a) { return a.name == name; });
    return it == slots.end() ? Accessory{} : *it;
}

bool AccessoriesData::SlotExists(std::string_view name) const {
    return std::any_of(slots.begin(), slots.end(), [name](const Accessory& a) { return a.name == name; });
}

void AccessoriesData::Add(std::string name, engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation,
                          int sortingOrder, int type, int index) {
    slots.push_back({std::move(name), position, scale, rotation, sortingOrder, type, index});
}

void AccessoriesData::Remove(std::string_view name) {
    std::erase_if(slots, [name](const Accessory& a) { return a.name == name; });
}

void AccessoriesData::Set(std::string name, engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation,
                          int sortingOrder, int type, int index) {
    auto it = std::find_if(slots.begin(), slots.end(), [&name](const Accessory& a) { return a.name == name; });
    if (it == slots.end()) {
        Add(std::move(name), position, scale, rotation, sortingOrder, type, index);
        return;
    }
    // Only the first entry of that name changes, and it keeps its place in the order.
    it->position = position;
    it->scale = scale;
    it->rotation = rotation;
    it->sortingOrder = sortingOrder;
}

}  // namespace hairsalon

#pragma once
// AccessoriesData: what a character wears, saved as "<character>_accessories": the
// hand-held item and the costume chosen for her, and the placed accessories in the
// order they were last placed.
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Vec3.h"
#include "src/decor/Accessory.h"
#include "src/records/Record.h"

namespace hairsalon {

struct AccessoriesData {
    static constexpr const char* kTypeName = "AccessoriesData";

    int holdableIndex = 0;
    int costumeIndex = 0;
    std::vector<Accessory> slots;

    int Count() const { return static_cast<int>(slots.size()); }
    // The entry at `position`, or a blank one when there is none.
    Accessory At(int position) const;
    // The first entry of that name, or a blank one.
    Accessory Get(std::string_view name) const;
    bool SlotExists(std::string_view name) const;
    // Appends, never merges.
    void Add(std::string name, engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation, int sortingOrder,
             int type, int index);
    // Removes every entry of that name.
    void Remove(std::string_view name);
    // Adds when the name is absent; else overwrites placement and draw order, keeping type and index.
    void Set(std::string name, engine::Vec3 position, engine::Vec3 scale, engine::Vec3 rotation, int sortingOrder,
             int type, int index);
    void Clear() { slots.clear(); }

    bool operator==(const AccessoriesData&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Field{"holdableIndex", &AccessoriesData::holdableIndex, Range{0}},
                          Field{"costumeIndex", &AccessoriesData::costumeIndex, Range{0}},
                          Field{"slots", &AccessoriesData::slots}};
    }
};

}  // namespace hairsalon

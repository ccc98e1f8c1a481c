#pragma once
// Accessory: one placed head, face or nose accessory in a character's saved record:
// its name (also its template "Accessories/<name>"), its placement in its anchor's
// space, its draw order in "Accessories", its type and its item number.
#include <string>
#include <tuple>

#include "engine/core/Vec3.h"
#include "src/records/Record.h"
#include "src/records/RecordValues.h"

namespace hairsalon {

struct Accessory {
    std::string name;
    engine::Vec3 position;
    engine::Vec3 scale;
    // Local Euler angles, degrees.
    engine::Vec3 rotation;
    int sortingOrder = 0;
    int type = 0;
    int index = 0;

    bool operator==(const Accessory&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Field{"name", &Accessory::name},         Field{"position", &Accessory::position},
                          Field{"scale", &Accessory::scale},       Field{"rotation", &Accessory::rotation},
                          Field{"sortingOrder", &Accessory::sortingOrder}, Field{"type", &Accessory::type},
                          Field{"index", &Accessory::index}};
    }
};

}  // namespace hairsalon

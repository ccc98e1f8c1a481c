#pragma once
// Foam: one saved foam or sparkle object: the point or scalp vertex it sticks to and
// its template's name. An entry sticks to nothing until one of its indices is set.
#include <string>
#include <tuple>

#include "engine/core/Vec3.h"
#include "src/records/Record.h"
#include "src/records/RecordValues.h"

namespace hairsalon {

struct Foam {
    // Index into HairStats::pointsRb, or -1.
    int rbIndex = -1;
    // Index of the scalp mesh's vertex, or -1.
    int svIndex = -1;
    std::string type;
    // Its local position when saved; loading places it on its point instead.
    engine::Vec3 initialPos;

    bool operator==(const Foam&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Field{"rbIndex", &Foam::rbIndex, Range{-1, 1e9, -1}},
                          Field{"svIndex", &Foam::svIndex, Range{-1, 1e9, -1}}, Field{"type", &Foam::type},
                          Field{"initialPos", &Foam::initialPos}};
    }
};

}  // namespace hairsalon

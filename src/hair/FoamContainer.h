#pragma once
// FoamContainer: the foam and sparkles left on one character, saved as
// "<character>_Foams".
#include <tuple>
#include <vector>

#include "src/hair/Foam.h"
#include "src/records/Record.h"

namespace hairsalon {

struct FoamContainer {
    static constexpr const char* kTypeName = "FoamContainer";

    std::vector<Foam> foams;

    bool operator==(const FoamContainer&) const = default;

    static constexpr auto Fields() { return std::tuple{Field{"foams", &FoamContainer::foams}}; }
};

}  // namespace hairsalon

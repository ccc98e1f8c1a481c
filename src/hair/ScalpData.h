#pragma once
// ScalpData: the saved colours of a character's scalp mesh, one per vertex.
// Saved under the scalp node's name ("<character>_HairScalp").
#include <tuple>
#include <vector>

#include "engine/core/Color32.h"
#include "src/records/Record.h"
#include "src/records/RecordValues.h"

namespace hairsalon {

struct ScalpData {
    static constexpr const char* kTypeName = "ScalpData";

    std::vector<engine::Color32> colors;

    // Empty, for loading.
    ScalpData() = default;
    // A copy of the scalp colour array as it is now.
    explicit ScalpData(const std::vector<engine::Color32>& scalpColors) : colors(scalpColors) {}

    bool operator==(const ScalpData&) const = default;

    static constexpr auto Fields() { return std::tuple{Field{"colors", &ScalpData::colors}}; }
};

}  // namespace hairsalon

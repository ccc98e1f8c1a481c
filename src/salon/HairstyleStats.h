#pragma once
// HairstyleStats: a hairstyle as judging sees it: where the front hair's points lie, which
// textures the front strands wear, how much hair there is and how much of it (scalp
// included) carries the wished colours. The measured hair and the example hairstyles the
// authors capture ("<Name>HairstyleData1", "TestHairstyleData", ...) are both this record.
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Vec2.h"
#include "src/records/Record.h"
#include "src/records/RecordValues.h"

namespace hairsalon {

struct HairstyleStats {
    static constexpr const char* kTypeName = "HairstyleStats";

    // World positions of the front strands' points, in the registry's active-point order.
    std::vector<engine::Vec2> pointsPositions;
    // chosenTextureType of every front strand, strand order.
    std::vector<int32_t> textures;
    // Points over all front strands, and per front strand (stored, not judged).
    float totalLength = 0;
    float averageLength = 0;
    // 0 to 100: the share of scalp and front-strand colours whose hue is wished.
    float correctColorPercentage = 0;

    bool operator==(const HairstyleStats&) const = default;

    static constexpr auto Fields() {
        return std::tuple{Field{"pointsPositions", &HairstyleStats::pointsPositions},
                          Field{"textures", &HairstyleStats::textures, Range{0}},
                          Field{"totalLength", &HairstyleStats::totalLength, Range{0}},
                          Field{"averageLength", &HairstyleStats::averageLength, Range{0}},
                          Field{"correctColorPercentage", &HairstyleStats::correctColorPercentage, Range{0, 100}}};
    }
};

}  // namespace hairsalon

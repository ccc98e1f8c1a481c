#pragma once
// HairstyleStatsGatherer: measures the seated character's hair (the hair registry) into a
// HairstyleStats record: the front strands' points, textures and length, and how much of
// the scalp and the front hair carries a wished colour. Back hair is never measured.
// In the authoring copy of the salon it also captures the example hairstyles.
#include <cstddef>
#include <span>
#include <string>

#include "engine/core/Color32.h"
#include "engine/core/Component.h"
#include "src/salon/HairstyleStats.h"

namespace hairsalon {

class HairCreator;

class HairstyleStatsGatherer : public engine::Component {
public:
    // The record an authoring capture is saved as; the author keeps it under its example name.
    static constexpr const char* TEST_HAIRSTYLE_DATA = "TestHairstyleData";

    // Two wished hue ranges. A bound above 1 is in degrees (each bound on its own); the
    // ranges hold their bounds.
    struct HueRanges {
        float min1 = 0, max1 = 1, min2 = 0, max2 = 1;
        HueRanges() = default;
        HueRanges(float minHue1, float maxHue1, float minHue2, float maxHue2);
        bool Holds(engine::Color32 color) const;
    };
    // A hue bound as a fraction of the colour wheel.
    static float HueBound(float bound) { return bound > 1 ? bound / 360 : bound; }
    // How many of the colours have a wished hue.
    static size_t CountWishedColors(std::span<const engine::Color32> colors, const HueRanges& hues);
    static bool IsBackHair(const HairCreator& strand);

    // Measures the current hair into `stats` (its lists are replaced).
    void CollectAllHairstyleStats(HairstyleStats& stats, float minHue1, float maxHue1, float minHue2,
                                  float maxHue2) const;
    // Authoring: measures with both ranges the whole wheel (so the percentage is 100) and saves
    // the record as TEST_HAIRSTYLE_DATA. False (logged) when it cannot be written.
    bool SaveCurrentHairstyleStats() const;
};

}  // namespace hairsalon

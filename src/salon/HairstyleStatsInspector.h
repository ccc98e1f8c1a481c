#pragma once
// HairstyleStatsInspector: judges the seated character's hair against an example
// hairstyle: a point for the wished colour, a point for the shape (the front hair's points
// near the example's, pairwise by index), nothing at all when too little hair is left, and
// apart from those a point for wearing one of the example's textures. The callers turn
// the points into stars (HairstyleStars).
//
// An example that is missing or unreadable cannot be matched in shape or texture: those
// earn nothing, the colour is still judged. A hair with fewer points than its example (it
// should not happen: both are the same character's) counts each missing point as far away
// as a point can be; extra points are not compared. Both say so in the log.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "src/salon/HairstyleStats.h"

namespace hairsalon {

class HairstyleStatsGatherer;

class HairstyleStatsInspector : public engine::Component {
public:
    // Total length in points below which a hairstyle scores nothing for colour and shape.
    static constexpr int MIN_LENGTH_FOR_STATS_TO_COUNT = 50;
    // What one point can add to the shape's sum (a squared distance).
    static constexpr float MAX_POINT_OFFSET = 10;

    // Set with the scene.
    float maxPointsOffset = 0;
    float minCorrectColorPercentage = 0;
    // The scene's gatherer; found in the scene when not set.
    engine::Ref<HairstyleStatsGatherer> gatherer;

    // The last judgement: the measured hair, the example it was judged against (none when
    // missing) and the points it earned.
    HairstyleStats currentHairstyleStats;
    std::optional<HairstyleStats> example;
    int result = 0;

    // 0 to 2: colour and shape of the current hair against the example named `hairstyleData`.
    int GetStats(const std::string& hairstyleData, float minHairColorHue1, float maxHairColorHue1,
                 float minHairColorHue2, float maxHairColorHue2);
    // 1 when one of the last example's textures occurs in `stats`, else 0.
    int CompareTextures(const HairstyleStats& stats) const;
    // clamp(GetStats, 0, 2) + CompareTextures: 0 to 3.
    int HairstyleStars(const std::string& hairstyleData, float minHairColorHue1, float maxHairColorHue1,
                       float minHairColorHue2, float maxHairColorHue2);

    // The shape's sum: every example point's squared distance to the current point of the
    // same index, each at most MAX_POINT_OFFSET; a missing current point adds the most.
    static float PointsOffset(const std::vector<engine::Vec2>& example, const std::vector<engine::Vec2>& current);
    // Colour and shape points of `current` against `example` (none: shape earns nothing).
    int Judge(const std::optional<HairstyleStats>& example, const HairstyleStats& current) const;

    void Awake() override;

private:
    static std::optional<HairstyleStats> LoadExample(const std::string& name);
};

}  // namespace hairsalon

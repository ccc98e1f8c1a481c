/*
 * Scores the current hair against a stored example. GetStats loads the example, has the gatherer
 * measure the hair and lets Judge give up to two points for colour and shape. Both records stay in
 * the component, and CompareTextures reads the example from there, so it depends on an earlier
 * GetStats. HairstyleStars runs the two in that order and adds them up.
 */
#include "src/salon/HairstyleStatsInspector.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/salon/HairstyleStatsGatherer.h"
#include "src/salon/state/DataManager.h"

namespace hairsalon {

void HairstyleStatsInspector::Awake() {
    // A gatherer set with the scene is kept. If this node has none either, GetStats searches the
    // scene on each call.
    if (!gatherer) gatherer = node().GetComponent<HairstyleStatsGatherer>();
}

// A missing record and one that throws while loading both come back as none, so the judging goes
// on without an example.
std::optional<HairstyleStats> HairstyleStatsInspector::LoadExample(const std::string& name) {
    try {
        if (auto stats = DataManager::LoadData<HairstyleStats>(name)) return stats;
        engine::Log::Info("HairstyleStatsInspector: no example hairstyle \"" + name +
                          "\"; its shape and texture earn nothing");
    } catch (const std::exception& e) {
        engine::Log::Error("HairstyleStatsInspector: example hairstyle \"" + name + "\" cannot be read (" + e.what() +
                           "); its shape and texture earn nothing");
    }
    return std::nullopt;
}

float HairstyleStatsInspector::PointsOffset(const std::vector<engine::Vec2>& example,
                                            const std::vector<engine::Vec2>& current) {
    const size_t shared = std::min(example.size(), current.size());
    float sum = 0;
    for (size_t i = 0; i < shared; ++i)
        sum += std::min(std::max((example[i] - current[i]).SqrLength(), 0.0f), MAX_POINT_OFFSET);
    // The subtraction cannot go below zero, as shared is the smaller size. Squared distances of 1
    // and 25 and one missing point give 1 + 10 + 10 = 21.
    return sum + static_cast<float>(example.size() - shared) * MAX_POINT_OFFSET;
}

int HairstyleStatsInspector::Judge(const std::optional<HairstyleStats>& ex, const HairstyleStats& current) const {
    int points = 0;
    engine::Log::Info("Correct color percentage: " + std::to_string(current.correctColorPercentage));
    // The limit itself is not enough: with a minimum of 60, exactly 60 percent earns nothing. The
    // shape's limit below is strict in the same way.
    if (current.correctColorPercentage > minCorrectColorPercentage) ++points;
    if (ex) {
        if (current.pointsPositions.size() != ex->pointsPositions.size())
            engine::Log::Info("HairstyleStatsInspector: the hair has " + std::to_string(current.pointsPositions.size()) +
                              " points and its example " + std::to_string(ex->pointsPositions.size()) +
                              "; an example point without a partner counts as far away");
        const float magnitude = PointsOffset(ex->pointsPositions, current.pointsPositions);
        engine::Log::Info("Magnitude: " + std::to_string(magnitude));
        if (magnitude < maxPointsOffset) ++points;
    }
    // Checked last, so the colour and shape values are logged even when too little hair cancels
    // both points.
    if (current.totalLength < static_cast<float>(MIN_LENGTH_FOR_STATS_TO_COUNT)) return 0;
    return points;
}

int HairstyleStatsInspector::GetStats(const std::string& hairstyleData, float minHairColorHue1,
                                      float maxHairColorHue1, float minHairColorHue2, float maxHairColorHue2) {
    result = 0;
    example = LoadExample(hairstyleData);
    HairstyleStatsGatherer* g = gatherer.get();
    if (!g) g = engine::SceneManager::ActiveScene().GetComponentInRoots<HairstyleStatsGatherer>();
    if (!g) {
        engine::Log::Warning("HairstyleStatsInspector: the scene has no HairstyleStatsGatherer; nothing is judged");
        // Drops the previous measurement, so its textures cannot earn a point in CompareTextures.
        currentHairstyleStats = {};
        return result;
    }
    g->CollectAllHairstyleStats(currentHairstyleStats, minHairColorHue1, maxHairColorHue1, minHairColorHue2,
                                maxHairColorHue2);
    result = Judge(example, currentHairstyleStats);
    return result;
}

// One shared texture is enough: an example with 2 and 5 matches hair with 5 and 7. Without an
// example the answer is 0.
int HairstyleStatsInspector::CompareTextures(const HairstyleStats& stats) const {
    bool found = false;
    if (example)
        for (int32_t wanted : example->textures)
            if (std::find(stats.textures.begin(), stats.textures.end(), wanted) != stats.textures.end()) {
                found = true;
                break;
            }
    engine::Log::Info(found ? "Correct texture" : "Incorrect texture");
    return found ? 1 : 0;
}

int HairstyleStatsInspector::HairstyleStars(const std::string& hairstyleData, float minHairColorHue1,
                                            float maxHairColorHue1, float minHairColorHue2, float maxHairColorHue2) {
    // A statement of its own because CompareTextures needs the example and the measurement that
    // GetStats leaves behind; within one sum the order of the two calls would not be fixed. Hair
    // under the minimum length can still earn the texture's point here.
    const int stats =
        GetStats(hairstyleData, minHairColorHue1, maxHairColorHue1, minHairColorHue2, maxHairColorHue2);
    return std::clamp(stats, 0, 2) + CompareTextures(currentHairstyleStats);
}

}  // namespace hairsalon

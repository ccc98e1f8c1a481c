/*
 * Measures the hair in the registry into a HairstyleStats record and can save that record as an
 * example. One pass over the strands takes textures, lengths and colours from the front ones and
 * collects the bodies of the back ones. A second pass over the active points leaves those bodies
 * out, and the scalp's colours then join the percentage. Wished hues are tested as fractions of
 * the colour wheel, whichever unit the bounds came in.
 */
#include "src/salon/HairstyleStatsGatherer.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/FileSystem.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairLayerSwitcher.h"
#include "src/hair/HairStats.h"
#include "src/salon/state/DataManager.h"

namespace hairsalon {

HairstyleStatsGatherer::HueRanges::HueRanges(float minHue1, float maxHue1, float minHue2, float maxHue2)
    : min1(HueBound(minHue1)), max1(HueBound(maxHue1)), min2(HueBound(minHue2)), max2(HueBound(maxHue2)) {}

// Both ends count. Two ranges allow a hue such as red, which lies at both ends of the wheel: 0 to
// 0.05 and 0.95 to 1. A range whose minimum is above its maximum holds nothing.
bool HairstyleStatsGatherer::HueRanges::Holds(engine::Color32 color) const {
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(engine::Color::From32(color), h, s, v);
    return (min1 <= h && h <= max1) || (min2 <= h && h <= max2);
}

size_t HairstyleStatsGatherer::CountWishedColors(std::span<const engine::Color32> colors, const HueRanges& hues) {
    size_t n = 0;
    for (engine::Color32 c : colors) n += hues.Holds(c) ? 1 : 0;
    return n;
}

bool HairstyleStatsGatherer::IsBackHair(const HairCreator& strand) {
    // The layer switcher is where a template marks a strand; the strand copies it when enabled.
    if (auto* switcher = strand.GetComponent<HairLayerSwitcher>()) return switcher->isBackHair;
    return strand.isBackHair;
}

void HairstyleStatsGatherer::CollectAllHairstyleStats(HairstyleStats& stats, float minHue1, float maxHue1,
                                                      float minHue2, float maxHue2) const {
    const HueRanges hues(minHue1, maxHue1, minHue2, maxHue2);
    stats.pointsPositions.clear();
    stats.textures.clear();

    // Textures, length and colours of the front strands; the bodies of the back ones.
    std::unordered_set<const engine::RigidBody2D*> backBodies;
    size_t frontStrands = 0, points = 0, colors = 0, wished = 0;
    for (const auto& ref : HairStats::hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc) continue;
        if (IsBackHair(*hc)) {
            // Follows the first child from node to node down the strand. The bodies are needed
            // because the active points further down do not tell which strand they belong to.
            for (engine::Node* n = hc->node().childCount() > 0 ? hc->node().GetChild(0) : nullptr; n;
                 n = n->childCount() > 0 ? n->GetChild(0) : nullptr)
                if (auto* body = n->GetComponent<engine::RigidBody2D>()) backBodies.insert(body);
            continue;
        }
        // Front strands that are not active in the pool add neither texture, length nor colours.
        if (!HairStats::ActiveInPool(hc->node())) continue;
        // A strand cut or grown since its last frame counts as it is now.
        hc->RecalculateCurrentPointsCount();
        hc->RecalculateColors();
        stats.textures.push_back(hc->chosenTextureType);
        ++frontStrands;
        // A negative count would turn into a huge unsigned number, so it counts as 0.
        points += static_cast<size_t>(std::max(hc->maxPointsCount, 0));
        colors += hc->colors.size();
        wished += CountWishedColors(hc->colors, hues);
    }
    stats.totalLength = static_cast<float>(points);
    // Front strands of 12, 8 and 10 points give a total of 30 and an average of 10. Without front
    // strands the average is 0 and nothing is divided.
    stats.averageLength = frontStrands > 0 ? stats.totalLength / static_cast<float>(frontStrands) : 0;

    stats.pointsPositions.reserve(HairStats::activePointsRb.size());
    // Keeps the registry's order, since the shape is later compared point by point with the same
    // index.
    for (const auto& ref : HairStats::activePointsRb) {
        const engine::RigidBody2D* body = ref.get();
        if (!body || backBodies.contains(body)) continue;
        const engine::Vec3 p = body->transform().position();
        stats.pointsPositions.push_back({p.x, p.y});
    }

    const std::vector<engine::Color32>& scalp = HairBehaviourController::scalpColors;
    colors += scalp.size();
    wished += CountWishedColors(scalp, hues);
    // With 30 wished colours out of 40 this is 75. With no colours at all it is 0.
    stats.correctColorPercentage =
        colors > 0 ? static_cast<float>(static_cast<double>(wished) / static_cast<double>(colors) * 100.0) : 0;
}

bool HairstyleStatsGatherer::SaveCurrentHairstyleStats() const {
    HairstyleStats stats;
    CollectAllHairstyleStats(stats, 0, 1, 0, 1);
    // The disk work runs on the file writer, so a failed write shows only in the failure count.
    const int failedBefore = engine::FileSystem::failedWrites();
    try {
        DataManager::SaveData(TEST_HAIRSTYLE_DATA, stats);
        // Has to come before the failure count is read again, or a write still waiting could fail
        // unnoticed.
        DataManager::Flush();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("HairstyleStatsGatherer: could not save ") + TEST_HAIRSTYLE_DATA + ": " +
                           e.what());
        return false;
    }
    if (engine::FileSystem::failedWrites() != failedBefore) {
        engine::Log::Error(std::string("HairstyleStatsGatherer: could not write ") + TEST_HAIRSTYLE_DATA);
        return false;
    }
    engine::Log::Info(std::string("HairstyleStatsGatherer: saved ") + TEST_HAIRSTYLE_DATA + " (" +
                      std::to_string(stats.pointsPositions.size()) + " points, total length " +
                      std::to_string(static_cast<int>(stats.totalLength)) + ")");
    return true;
}

}  // namespace hairsalon

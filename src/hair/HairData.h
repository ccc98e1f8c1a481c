#pragma once
// HairData: the saved state of one character's hair, over its active strands:
// which strands there are, every point's turn and length factor, every strand's
// texture and colours. Saved as "<character>_Hair".
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "src/hair/HairCreator.h"
#include "src/records/Record.h"
#include "src/records/RecordValues.h"

namespace engine {
class RigidBody2D;
}

namespace hairsalon {

struct HairData {
    static constexpr const char* kTypeName = "HairData";

    // Local position of every active strand node, pool order. On load only the count is used.
    std::vector<engine::Vec3> positions;
    // Local rotation about z (degrees) of every active body, strand by strand, "Root" first.
    std::vector<float> rotations;
    // Local x scale (the segment-length factor) of the same bodies.
    std::vector<float> scales;
    // Every active strand's chosenTextureType.
    std::vector<int> hairTypes;
    // Every active strand's chosenTextureLength.
    std::vector<int> hairLengths;
    // The colour arrays of the active strands, one after the other.
    std::vector<engine::Color32> colors;

    // Empty, for loading.
    HairData() = default;
    // Collects the current state of the given strands and bodies (the registry's lists);
    // strands and bodies that are not active in their pool (HairStats::ActiveInPool) are left
    // out. Each strand's colour block is exactly 2 x its point count.
    HairData(const std::vector<engine::Ref<HairCreator>>& hairCreators,
             const std::vector<engine::Ref<engine::RigidBody2D>>& pointsRb);

    bool operator==(const HairData&) const = default;

    static constexpr auto Fields() {
        // A length factor is never negative; an entry without one is a full-length point.
        constexpr Range factor{0, std::numeric_limits<double>::infinity(), 1};
        constexpr Range lengthClass{0, HairCreator::TOTAL_MATERIAL_SIZES - 1, HairCreator::kDefaultTextureLength};
        return std::tuple{Field{"positions", &HairData::positions},
                          Field{"rotations", &HairData::rotations},
                          Field{"scales", &HairData::scales, factor},
                          Field{"hairTypes", &HairData::hairTypes, Range{0}},
                          Field{"hairLengths", &HairData::hairLengths, lengthClass},
                          Field{"colors", &HairData::colors}};
    }
};

}  // namespace hairsalon

#include "src/hair/HairData.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"

namespace hairsalon {

HairData::HairData(const std::vector<engine::Ref<HairCreator>>& hairCreators,
                   const std::vector<engine::Ref<engine::RigidBody2D>>& pointsRb) {
    for (const auto& ref : hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc || !HairStats::ActiveInPool(hc->node())) continue;
        positions.push_back(hc->transform().localPosition());
        hairTypes.push_back(hc->chosenTextureType);
        hairLengths.push_back(hc->chosenTextureLength);
        // A strand cut or grown since its last frame is brought up to date first: its block
        // must be exactly as long as the point count the loader derives from the saved scales.
        hc->RecalculateCurrentPointsCount();
        hc->RecalculateColors();
        const size_t block = static_cast<size_t>(2 * hc->maxPointsCount);
        const size_t have = std::min(block, hc->colors.size());
        colors.insert(colors.end(), hc->colors.begin(), hc->colors.begin() + static_cast<std::ptrdiff_t>(have));
        colors.insert(colors.end(), block - have, hc->initialColor);
    }
    for (const auto& ref : pointsRb) {
        engine::RigidBody2D* body = ref.get();
        if (!body || !HairStats::ActiveInPool(body->node())) continue;
        rotations.push_back(body->transform().localEulerAngles().z);
        scales.push_back(body->transform().localScale().x);
    }
}

}  // namespace hairsalon

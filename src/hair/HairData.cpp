#include "src/hair/HairData.h"

#include "engine/core/Node.h"
#include "engine/physics/RigidBody2D.h"
#include "src/hair/HairCreator.h"

namespace hairsalon {

HairData::HairData(const std::vector<engine::Ref<HairCreator>>& hairCreators,
                   const std::vector<engine::Ref<engine::RigidBody2D>>& pointsRb) {
    for (const auto& ref : hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc || !hc->node().activeInHierarchy()) continue;
        positions.push_back(hc->transform().localPosition());
        hairTypes.push_back(hc->chosenTextureType);
        hairLengths.push_back(hc->chosenTextureLength);
        colors.insert(colors.end(), hc->colors.begin(), hc->colors.end());
    }
    for (const auto& ref : pointsRb) {
        engine::RigidBody2D* body = ref.get();
        if (!body || !body->node().activeInHierarchy()) continue;
        rotations.push_back(body->transform().localEulerAngles().z);
        scales.push_back(body->transform().localScale().x);
    }
}

}  // namespace hairsalon

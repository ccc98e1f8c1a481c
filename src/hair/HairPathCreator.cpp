/*
 * Replaces a strand's curve with a new one at the node's world position and has the placer set out
 * the points again. CreateFirstPath also prepares the placer and sets the draw order, while
 * CreatePath zeroes the node's local rotation and reinitialises the mesh before the points are
 * rebuilt.
 */
#include "src/hair/HairPathCreator.h"

#include "engine/core/Node.h"
#include "engine/render/SortingGroup.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointsPlacer.h"

namespace hairsalon {

void HairPathCreator::CreateFirstPath() {
    engine::Vec3 p = transform().position();
    path = std::make_shared<HairPath>(p.xy(), anchorPointsCount);
    if (auto* placer = GetComponent<HairPointsPlacer>()) {
        placer->InitializeComponents();
        placer->ClearPoints();
        placer->MovePoints();
    }
    if (auto* group = GetComponent<engine::SortingGroup>()) group->sortingOrder = 100;
}

void HairPathCreator::CreatePath() {
    transform().SetLocalEulerAngles({0, 0, 0});
    engine::Vec3 p = transform().position();
    // Other holders of the previous shared pointer keep the old curve.
    path = std::make_shared<HairPath>(p.xy(), anchorPointsCount);
    if (auto* creator = GetComponent<HairCreator>()) creator->InitializeHairData();
    if (auto* placer = GetComponent<HairPointsPlacer>()) {
        placer->ClearPoints();
        // The first call may only load the point template; the second builds the chain.
        placer->MovePoints();
        placer->MovePoints();
    }
}

}  // namespace hairsalon

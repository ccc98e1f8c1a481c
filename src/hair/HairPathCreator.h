#pragma once
// HairPathCreator: owns a strand's path and its layout settings, and offers
// the authoring operations that lay out a fresh strand.
#include <memory>

#include "engine/core/Component.h"
#include "src/hair/HairPath.h"

namespace hairsalon {

class HairPathCreator : public engine::Component {
public:
    std::shared_ptr<HairPath> path;
    // Drawing size of an anchor in the authoring view; nothing at run time reads it.
    float anchorDiameter = 0.12f;
    // World units between neighbouring physics points when a chain is built.
    float distanceBetweenAnchorPoints = 0.35f;
    // Anchors of the path; must equal the number of rigid points of the chain.
    int anchorPointsCount = 13;

    // A new path at the node, then the chain is (re)built by the placer; the
    // strand is drawn at order 100.
    void CreateFirstPath();
    // A new path at the node with no rotation, a fresh mesh and a fresh chain.
    void CreatePath();
};

}  // namespace hairsalon

#pragma once
// HairPointsPlacer: finds (or, in authoring, builds) a strand's chain of rigid
// points and, every frame, moves the path's anchors onto them root to tip and
// has the mesh rebuilt.
//
// Chain layout: strand node > "Root" > "1" > "2" > ... > last point, each the
// first child of the one before.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
struct Template;
class Node;
}  // namespace engine

namespace hairsalon {

class HairCreator;
class HairPathCreator;

class HairPointsPlacer : public engine::Component {
public:
    // The rigid-point template; loaded by name when unassigned.
    const engine::Template* rigidPoint = nullptr;
    engine::Ref<HairCreator> hairCreator;
    engine::Ref<HairPathCreator> hairPathCreator;
    // Running index of the next point while anchors are moved.
    int anchorIndex = 0;
    // The chain's point nodes, root end first ("1", "2", ...), without "Root".
    std::vector<engine::Ref<engine::Node>> rigidPoints;

    // Fetches the sibling components when either is missing.
    void InitializeComponents();
    // The per-frame work (also called by the authoring operations).
    void MovePoints();
    // Destroys the whole chain at once and empties the list.
    void ClearPoints();
    // Puts a "Root" above the chain when its first child is not one.
    void EnsureRoot();
    // The chain was rejected at set-up (fewer points than anchors).
    bool invalidChain() const { return invalidChain_; }
    const std::string& chainError() const { return chainError_; }

    void Start() override;
    void Update() override;

private:
    void InstantiatePoints();
    void InitializePoints();
    void SetParents();
    void SetHingeJoints();
    bool ValidateChain();

    std::vector<engine::Vec2> anchorPositions_;  // reused every frame
    bool invalidChain_ = false;
    std::string chainError_;
};

}  // namespace hairsalon

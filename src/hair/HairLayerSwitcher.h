#pragma once
// HairLayerSwitcher: changes a strand's draw order as it swings, so strands
// overlap their neighbours plausibly whichever way the hair is swept.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class SortingGroup;
}  // namespace engine

namespace hairsalon {

class HairPointsPlacer;

class HairLayerSwitcher : public engine::Component {
public:
    // The strand belongs to the hair behind the head.
    bool isBackHair = false;
    // The strand is a braid and uses the braid ordering rule.
    bool isBraid = false;
    bool hasHpp = false;
    engine::Ref<HairPointsPlacer> hpp;
    engine::Ref<engine::SortingGroup> sortingGroup;
    // The point whose world rotation decides the order.
    engine::Ref<engine::Node> firstPoint;
    // Sorting orders, assigned when the character's hair is loaded.
    int leftLayer = 0;
    int rightLayer = 0;

    // The sorting order for a world z rotation in [0, 360).
    static int OrderFor(float degreesZ, bool braid, int leftLayer, int rightLayer);

    void OnEnable() override;
    void Update() override;
};

}  // namespace hairsalon

/*
 * Picks a strand's draw order from the world z rotation of one point near its root. OnEnable looks
 * up that point and the components once, and Update then applies OrderFor every frame, leaving the
 * order alone while anything it needs is missing.
 */
#include "src/hair/HairLayerSwitcher.h"

#include "engine/core/Node.h"
#include "engine/render/SortingGroup.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairPointsPlacer.h"

namespace hairsalon {

int HairLayerSwitcher::OrderFor(float z, bool braid, int left, int right) {
    if (braid) return (z > 20 && z < 160) ? 61 : 100;
    // A hanging strand points down (z near 270): right while it swings right.
    return (z <= 60 || z >= 260) ? right : left;
}

void HairLayerSwitcher::OnEnable() {
    sortingGroup = GetComponent<engine::SortingGroup>();
    hpp = GetComponent<HairPointsPlacer>();
    hasHpp = static_cast<bool>(hpp);
    engine::Node& n = node();
    engine::Node* point = nullptr;
    if (n.childCount() > 0 && n.GetChild(0)->childCount() > 0) point = n.GetChild(0)->GetChild(0);
    auto* creator = GetComponent<HairCreator>();
    // With variableForce the first point's rotation is frozen, so the point below it is read
    // instead; if there is none, firstPoint is null and Update does nothing.
    if (point && creator && creator->variableForce) point = point->childCount() > 0 ? point->GetChild(0) : nullptr;
    firstPoint = point;
}

void HairLayerSwitcher::Update() {
    if (!hasHpp) return;
    HairPointsPlacer* placer = hpp.get();
    engine::Node* point = firstPoint.get();
    engine::SortingGroup* group = sortingGroup.get();
    if (!placer || placer->rigidPoints.empty() || !point || !group) return;
    float z = point->transform().eulerAngles().z;
    group->sortingOrder = OrderFor(z, isBraid, leftLayer, rightLayer);
}

}  // namespace hairsalon

/*
 * Numbers a node's children by their current order, so reordering or removing a strand while
 * authoring renames the ones after it.
 */
#include "src/hair/HairNamesSwitcher.h"

#include <string>

#include "engine/core/Node.h"
#include "src/salon/state/DataManager.h"

namespace hairsalon {

void HairNamesSwitcher::RenameChildren() {
    engine::Node& n = node();
    for (int i = 0; i < n.childCount(); ++i) n.GetChild(i)->name = "Hair" + std::to_string(i);
}

void HairNamesSwitcher::Update() {
    if (DataManager::authoringEnvironment()) RenameChildren();
}

}  // namespace hairsalon

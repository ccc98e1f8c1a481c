#include "src/salon/QuestCardParentManager.h"

#include "engine/core/Node.h"

namespace hairsalon {

void QuestCardParentManager::SetParentToGlobal() { MoveUnder(globalParent.get()); }

void QuestCardParentManager::SetParentToTable() { MoveUnder(tableParent.get()); }

void QuestCardParentManager::MoveUnder(engine::Node* parent) {
    if (!parent || node().parent() == parent) return;
    // Its local place is kept: the anchored position means the same under either parent.
    node().SetParent(parent, false);
}

}  // namespace hairsalon

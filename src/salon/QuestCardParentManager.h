#pragma once
// QuestCardParentManager: on a wish or quest card. While the card is open it is lifted
// under `globalParent` (above the rest of the interface); closed, it rests under
// `tableParent`. Both parents cover the same rect, so the card keeps its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace hairsalon {

class QuestCardParentManager : public engine::Component {
public:
    engine::Ref<engine::Node> tableParent;
    engine::Ref<engine::Node> globalParent;

    void SetParentToGlobal();
    void SetParentToTable();

private:
    void MoveUnder(engine::Node* parent);
};

}  // namespace hairsalon

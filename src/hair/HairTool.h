#pragma once
// HairTool: one tool button: its touch pick radius (compared with squared distances)
// and the objects that show it as the active tool.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace hairsalon {

class HairTool : public engine::Component {
public:
    float actionRadius = 0.6f;
    engine::Ref<engine::Node> indicator;
    engine::Ref<engine::Node> selectionMarker;
};

}  // namespace hairsalon

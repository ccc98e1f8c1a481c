#pragma once
// PointerExitHandler: a component that also inherits this receives PointerExit events from the
// EventSystem when it is enabled on the node hit (or on the nearest ancestor that handles PointerExit).
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace engine

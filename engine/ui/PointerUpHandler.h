#pragma once
// PointerUpHandler: a component that also inherits this receives PointerUp events from the
// EventSystem when it is enabled on the node hit (or on the nearest ancestor that handles PointerUp).
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once
// PointerDownHandler: a component that also inherits this receives PointerDown events from the
// EventSystem when it is enabled on the node hit (or on the nearest ancestor that handles PointerDown).
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once
// PointerClickHandler: a component that also inherits this receives PointerClick events from the
// EventSystem when it is enabled on the node hit (or on the nearest ancestor that handles PointerClick).
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine

#pragma once
// PointerEnterHandler: a component that also inherits this receives PointerEnter events from the
// EventSystem when it is enabled on the node hit (or on the nearest ancestor that handles PointerEnter).
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace engine

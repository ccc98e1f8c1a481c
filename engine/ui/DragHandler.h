#pragma once
// DragHandler: a component that also inherits this receives the drags of presses that
// start on its node (or below it, when nothing nearer handles drags). A drag begins once
// the pressed pointer moved EventSystem::dragThreshold pixels from the press; OnDrag then
// comes every frame the pointer moves, OnEndDrag at the release.
#include "engine/ui/PointerEventData.h"

namespace engine {

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) {}
    virtual void OnDrag(const PointerEventData& eventData) {}
    virtual void OnEndDrag(const PointerEventData& eventData) {}
};

}  // namespace engine

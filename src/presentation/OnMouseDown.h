#pragma once
// OnMouseDown: a UI press on this element raises onMouseDownEvent (the release does nothing).
#include "engine/core/Component.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/UiEvent.h"

namespace hairsalon {

class OnMouseDown : public engine::Component, public engine::PointerDownHandler {
public:
    engine::UiEvent<> onMouseDownEvent;

    void OnPointerDown(const engine::PointerEventData&) override { onMouseDownEvent.Invoke(); }
};

}  // namespace hairsalon

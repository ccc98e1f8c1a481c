#pragma once
// OnDisableEventHandler: raises onDisableEvent whenever this component's node or the
// component itself is disabled.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace hairsalon {

class OnDisableEventHandler : public engine::Component {
public:
    engine::UiEvent<> onDisableEvent;

    void OnDisable() override { onDisableEvent.Invoke(); }
};

}  // namespace hairsalon

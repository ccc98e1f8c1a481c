#pragma once
// DisableTeleport: on a seat's teleport effect; Disable (bound to the effect's end) hides it.
#include "engine/core/Component.h"

namespace hairsalon {

class DisableTeleport : public engine::Component {
public:
    void Disable();
};

}  // namespace hairsalon

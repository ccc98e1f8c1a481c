/*
 * Deactivates the node this component sits on when Disable is called.
 */
#include "src/salon/DisableTeleport.h"

#include "engine/core/Node.h"

namespace hairsalon {

void DisableTeleport::Disable() { node().SetActive(false); }

}  // namespace hairsalon

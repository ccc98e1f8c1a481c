/*
 * Sets raycastTarget on the image found on this node, and does nothing when there is none.
 */
#include "src/presentation/RaycastEnabler.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace hairsalon {

void RaycastEnabler::Start() { image = node().GetComponent<engine::Image>(); }

void RaycastEnabler::SetRaycast(bool state) {
    // A call before Start still takes effect.
    if (!started() && !image) Start();
    if (engine::Image* i = image.get()) i->raycastTarget = state;
}

}  // namespace hairsalon

/*
 * Counts an item as locked only while its overlay is active, parents included.
 */
#include "src/decor/AccessoryProperties.h"

#include "engine/core/Node.h"

namespace hairsalon {

bool AccessoryProperties::Unlocked() const {
    const engine::Node* lock = adlock.get();
    return !lock || !lock->activeInHierarchy();
}

}  // namespace hairsalon

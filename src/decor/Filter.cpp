/*
 * Keeps the locked state in the lock node itself, so hiding that node is what unlocks the filter.
 */
#include "src/decor/Filter.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace hairsalon {

void Filter::Unlock() {
    if (engine::Button* b = buyButton.get()) b->SetEnabled(false);
    if (engine::Node* lock = purchaseLock.get()) lock->SetActive(false);
}

bool Filter::locked() const {
    const engine::Node* lock = purchaseLock.get();
    // A lock that is unset, or hidden through a parent, counts as unlocked.
    return lock && lock->activeInHierarchy();
}

}  // namespace hairsalon

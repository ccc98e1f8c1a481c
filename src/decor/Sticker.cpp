/*
 * An item's lock state is not stored but read from its two lock nodes, so unlocking hides the
 * purchase lock and leaves an ad lock standing.
 */
#include "src/decor/Sticker.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace hairsalon {

namespace {
bool Showing(const engine::Ref<engine::Node>& n) { return n && n->activeInHierarchy(); }
}  // namespace

void Sticker::Unlock() {
    if (engine::Button* b = buyButton.get()) b->SetEnabled(false);
    if (engine::Node* lock = purchaseLock.get()) lock->SetActive(false);
}

bool Sticker::locked() const { return Showing(purchaseLock) || Showing(adLock); }

}  // namespace hairsalon

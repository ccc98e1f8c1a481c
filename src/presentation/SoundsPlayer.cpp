/*
 * Each call looks up the controller afresh, so a request made while none exists is dropped, not
 * queued for later.
 */
#include "src/presentation/SoundsPlayer.h"

#include "src/presentation/SoundsController.h"

namespace hairsalon {

void SoundsPlayer::PlayOnce(std::string_view name) {
    if (auto* c = SoundsController::Instance()) c->PlayOnce(name, false);
}

void SoundsPlayer::PlayOnceLoader(std::string_view name) {
    // The flag is all that sets this apart from PlayOnce.
    if (auto* c = SoundsController::Instance()) c->PlayOnce(name, true);
}

void SoundsPlayer::PlayOneShot(std::string_view name) {
    if (auto* c = SoundsController::Instance()) c->PlayOneShot(name);
}

void SoundsPlayer::PlayWithPreLoop(std::string_view name) {
    if (auto* c = SoundsController::Instance()) c->PlayWithPreLoop(name);
}

}  // namespace hairsalon

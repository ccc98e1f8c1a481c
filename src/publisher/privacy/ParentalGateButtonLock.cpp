/*
 * Start makes the button's click call Open; when a gate is already up, the click is dropped and
 * its lock stays unchanged.
 */
#include "src/publisher/privacy/ParentalGateButtonLock.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "src/publisher/privacy/ParentalGate.h"

namespace hairsalon {

void ParentalGateButtonLock::Start() {
    if (auto* button = node().GetComponent<engine::Button>()) button->AddListener([this] { Open(); });
}

void ParentalGateButtonLock::Open() { ParentalGate::Open(this); }

}  // namespace hairsalon

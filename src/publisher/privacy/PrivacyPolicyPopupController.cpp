/*
 * Offers a retry after the policy failed to load. Start ties each named part to a
 * PrivacyPolicyCallbacks relay with one action for the click and one for the animation's end. The
 * two buttons act in two steps, the press starting the animation and its end dismissing the popup
 * or opening the policy again, while a background tap dismisses at once.
 */
#include "src/publisher/privacy/PrivacyPolicyPopupController.h"

#include "engine/core/Node.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "src/publisher/privacy/FindNamed.h"
#include "src/publisher/privacy/PrivacyPolicyCallbacks.h"
#include "src/publisher/privacy/PrivacyPolicyController.h"

namespace hairsalon {

PrivacyPolicyPopupController* PrivacyPolicyPopupController::Open() {
    if (current_) return current_;
    engine::Node* root = engine::Resources::Instantiate(TEMPLATE);
    if (!root) return nullptr;
    return root->AddComponent<PrivacyPolicyPopupController>();
}

void PrivacyPolicyPopupController::Awake() {
    current_ = this;
    engine::SceneManager::DontDestroyOnLoad(&node());
}

void PrivacyPolicyPopupController::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

void PrivacyPolicyPopupController::Start() {
    Wire(BACKGROUND_NAME, &PrivacyPolicyPopupController::Dismiss, &PrivacyPolicyPopupController::Nothing);
    // A click on the popup's body does nothing, so it stays open.
    Wire(MAIN_NAME, &PrivacyPolicyPopupController::Nothing, &PrivacyPolicyPopupController::Nothing);
    Wire(CLOSE_NAME, &PrivacyPolicyPopupController::PressClose, &PrivacyPolicyPopupController::Dismiss);
    Wire(TRY_AGAIN_NAME, &PrivacyPolicyPopupController::PressTryAgain, &PrivacyPolicyPopupController::TryAgain);
}

void PrivacyPolicyPopupController::Wire(const char* name, void (PrivacyPolicyPopupController::*onClick)(),
                                        void (PrivacyPolicyPopupController::*onEnd)()) {
    engine::Node* part = FindNamed(node(), name);
    if (!part) return;
    auto* relay = part->GetComponent<PrivacyPolicyCallbacks>();
    // The template may already carry a relay; adding a second would leave it unclear which one
    // GetComponent finds.
    if (!relay) relay = part->AddComponent<PrivacyPolicyCallbacks>();
    relay->onClick = [this, onClick] { (this->*onClick)(); };
    relay->onAnimationEnd = [this, onEnd] { (this->*onEnd)(); };
}

// Both ways of reporting an animation's end may arrive: the popup goes once, and a press
// already playing ignores further taps.
void PrivacyPolicyPopupController::Dismiss() {
    closing_ = true;
    if (!node().destroyRequested()) engine::Destroy(&node());
}

void PrivacyPolicyPopupController::PressClose() {
    if (closing_) return;
    // Set before playing, because without an animator the end action runs inside the call below.
    // Start has put a relay on this button, so the lookup is not checked.
    closing_ = true;
    if (engine::Node* button = FindNamed(node(), CLOSE_NAME))
        button->GetComponent<PrivacyPolicyCallbacks>()->PlayAnimationAndSound();
}

void PrivacyPolicyPopupController::PressTryAgain() {
    if (closing_) return;
    closing_ = true;
    if (engine::Node* button = FindNamed(node(), TRY_AGAIN_NAME))
        button->GetComponent<PrivacyPolicyCallbacks>()->PlayAnimationAndSound();
}

void PrivacyPolicyPopupController::TryAgain() {
    // The end may be reported twice, or a background tap may have dismissed the popup during the
    // press; either way no further retry starts.
    if (node().destroyRequested()) return;
    engine::Destroy(&node());
    // Show can fail at once, for instance on an address that is not a web address, and then opens
    // this popup again. With current_ still set, Open would return the one being destroyed.
    current_ = nullptr;
    PrivacyPolicyController::Show();
}

namespace {
const bool kResetRegistered =
    engine::ResetRegistry::Register("PrivacyPolicyPopupController", [] { PrivacyPolicyPopupController::Reset(); },
                                    engine::ResetRegistry::Phase::Objects);
}  // namespace

}  // namespace hairsalon

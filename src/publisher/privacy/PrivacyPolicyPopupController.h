#pragma once
// PrivacyPolicyPopupController: the small popup shown when the privacy policy cannot be
// loaded. It lives across scene changes until it is closed: a tap beside it closes it, the
// close button closes it once its press has played, and "try again" shows the policy again
// once its press has played. Built from the "PrivacyPolicyPopup" template.
#include "engine/core/Component.h"

namespace hairsalon {

class PrivacyPolicyPopupController : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "PrivacyPolicyPopup";
    static constexpr const char* BACKGROUND_NAME = "PrivacyPolicyPopupBackground";
    static constexpr const char* MAIN_NAME = "PrivacyPolicyPopupMain";
    static constexpr const char* CLOSE_NAME = "PrivacyPolicyPopupBtnClose";
    static constexpr const char* TRY_AGAIN_NAME = "PrivacyPolicyPopupBtnTryAgain";

    // Shows the popup (one at a time); null when there is no template.
    static PrivacyPolicyPopupController* Open();
    static PrivacyPolicyPopupController* current() { return current_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Reset() { current_ = nullptr; }

private:
    void Wire(const char* name, void (PrivacyPolicyPopupController::*onClick)(),
              void (PrivacyPolicyPopupController::*onEnd)());
    void Dismiss();
    void PressClose();
    void PressTryAgain();
    void TryAgain();
    void Nothing() {}

    bool closing_ = false;
    static inline PrivacyPolicyPopupController* current_ = nullptr;
};

}  // namespace hairsalon

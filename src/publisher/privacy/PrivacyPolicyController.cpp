/*
 * Picks the policy's address and hands it to the panel. A configured link wins over the account
 * defaults, and an account without its own case gets the Pellimo address, so the result is never
 * empty.
 */
#include "src/publisher/privacy/PrivacyPolicyController.h"

#include "src/publisher/config/AppConfig.h"
#include "src/publisher/privacy/PrivacyPolicyPanel.h"

namespace hairsalon {

void PrivacyPolicyController::Show() { PrivacyPolicyPanel::Open(GetPrivacyPolicyURL()); }

std::string PrivacyPolicyController::GetPrivacyPolicyURL() {
    const std::string& link = AppConfig::settings().privacy_policy_link;
    if (!link.empty()) return link;
    switch (AppConfig::account()) {
        case AppConfig::ACCOUNT_BRINDLECAP: return DEFAULT_PRIVACY_POLICY_URL_BRINDLECAP;
        case AppConfig::ACCOUNT_TOVEROAK: return DEFAULT_PRIVACY_POLICY_URL_TOVEROAK;
        default: return DEFAULT_PRIVACY_POLICY_URL_PELLIMO;
    }
}

}  // namespace hairsalon

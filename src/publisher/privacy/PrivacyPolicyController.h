#pragma once
// PrivacyPolicyController: shows the privacy policy. Its address is the configuration's
// `privacy_policy_link`, or the default of the application's publisher account. On this
// platform the in-app view is a panel that shows the policy's text, with a button that opens
// the address in the system browser behind the parental gate.
#include <string>

namespace hairsalon {

class PrivacyPolicyController {
public:
    static constexpr const char* DEFAULT_PRIVACY_POLICY_URL_PELLIMO = "https://www.pellimo.example/privacy-policy";
    static constexpr const char* DEFAULT_PRIVACY_POLICY_URL_BRINDLECAP = "https://www.brindlecap.example/privacy";
    static constexpr const char* DEFAULT_PRIVACY_POLICY_URL_TOVEROAK = "https://www.toveroak.example/privacy";

    static void Show();
    static std::string GetPrivacyPolicyURL();
};

}  // namespace hairsalon

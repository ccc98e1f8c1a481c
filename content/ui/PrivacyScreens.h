#pragma once
// PrivacyScreens: the look of the grown-ups' screens, as the templates the publisher's
// privacy services build them from: "PrivacyPolicyPanel", "PrivacyPolicyPopup" and
// "ParentalGate". Each names its parts as those services look them up.
namespace content {

void RegisterPrivacyScreens();

}  // namespace content

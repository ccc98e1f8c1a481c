/*
 * Forwards an instance call to the static PrivacyPolicyController::Show and keeps no state.
 */
#include "src/publisher/privacy/PrivacyPolicyWrapper.h"

#include "src/publisher/privacy/PrivacyPolicyController.h"

namespace hairsalon {

void PrivacyPolicyWrapper::ShowPrivacyPolicy() { PrivacyPolicyController::Show(); }

}  // namespace hairsalon

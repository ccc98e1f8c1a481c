#pragma once
// PrivacyPolicyWrapper: the hook a scene's privacy button calls.
#include "engine/core/Component.h"

namespace hairsalon {

class PrivacyPolicyWrapper : public engine::Component {
public:
    void ShowPrivacyPolicy();
};

}  // namespace hairsalon

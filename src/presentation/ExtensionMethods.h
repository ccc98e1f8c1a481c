#pragma once
// ExtensionMethods: small helpers on engine types.
#include "engine/core/Color32.h"

namespace hairsalon {

struct ExtensionMethods {
    // All four channels equal.
    static bool EqualsTo(engine::Color32 a, engine::Color32 b) { return a == b; }
};

}  // namespace hairsalon

// The pass phrase's digest comes from the build (CMake cache variable HAIRSALON_CONSOLE_KEY);
// only this file is compiled with it.
#include <string_view>

#include "src/publisher/console/DebugConsole.h"

#ifndef HAIRSALON_CONSOLE_KEY
#error "HAIRSALON_CONSOLE_KEY (the console pass phrase's SHA-512 digest) is set by the build"
#endif

namespace hairsalon {
namespace {
consteval bool IsDigest(std::string_view key) {
    if (key.size() != 128) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
static_assert(IsDigest(HAIRSALON_CONSOLE_KEY), "HAIRSALON_CONSOLE_KEY must be 128 lowercase hexadecimal digits");
}  // namespace

const std::string_view DebugConsole::KEY = HAIRSALON_CONSOLE_KEY;

}  // namespace hairsalon

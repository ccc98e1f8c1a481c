#include "engine/platform/Java.h"

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

std::shared_ptr<JavaClasses>& installed() {
    static std::shared_ptr<JavaClasses> c;
    return c;
}

// On Android the application's own classes are reached through JNI; that server is installed
// by the Android entry point before any scene starts. Elsewhere nothing serves them by default.
const bool kResetRegistered = ResetRegistry::Register("Java", [] { installed().reset(); });

}  // namespace

bool Java::available() { return installed() != nullptr; }

JavaClasses& Java::classes() {
    if (!installed()) throw JavaError("no Java classes are available on this platform");
    return *installed();
}

void Java::SetClasses(std::shared_ptr<JavaClasses> classes) { installed() = std::move(classes); }

}  // namespace engine

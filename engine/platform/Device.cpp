/*
 * Holds the application and machine facts in one Settings object that the getters read and the
 * setters overwrite. The member initialisers are the built-in values, so a reset simply assigns a
 * fresh object. Getters for strings and lists return references into that object, so a caller that
 * needs the old value after a setter or a reset must take a copy.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

namespace engine {
namespace {

std::string MachineName() {
    struct utsname u {};
    // If the call fails the fields are not used, and the model is the word "unknown".
    if (uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.machine;
}

struct Settings {
    std::string bundleId = "com.pellimo.hairsalon";
    std::string version = "1.0.0";
    std::string platform = "Linux";
    // Runs whenever a Settings is built, so a reset asks the kernel again.
    std::string model = MachineName();
    std::string eventCollectionUrl;
    std::string analyticsCollectionUrl;
    std::vector<std::string> configServerUrls;
    std::array<std::string, 3> accountBundlePrefixes{"com.pellimo.kids", "com.brindlecap", "com.toveroak"};
    float screenDpi = 96.0f;
    // Empty means real time; a value freezes the clock at that instant.
    std::optional<std::chrono::system_clock::time_point> clock;
};

Settings& settings() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static Settings s;
    return s;
}

}  // namespace

const std::string& Device::bundleId() { return settings().bundleId; }
void Device::SetBundleId(std::string id) { settings().bundleId = std::move(id); }
const std::string& Device::version() { return settings().version; }
void Device::SetVersion(std::string version) { settings().version = std::move(version); }
const std::string& Device::platform() { return settings().platform; }
void Device::SetPlatform(std::string platform) { settings().platform = std::move(platform); }
const std::string& Device::model() { return settings().model; }
void Device::SetModel(std::string model) { settings().model = std::move(model); }
const std::string& Device::eventCollectionUrl() { return settings().eventCollectionUrl; }
void Device::SetEventCollectionUrl(std::string url) { settings().eventCollectionUrl = std::move(url); }
const std::string& Device::analyticsCollectionUrl() { return settings().analyticsCollectionUrl; }
void Device::SetAnalyticsCollectionUrl(std::string url) { settings().analyticsCollectionUrl = std::move(url); }
const std::vector<std::string>& Device::configServerUrls() { return settings().configServerUrls; }
void Device::SetConfigServerUrls(std::vector<std::string> urls) { settings().configServerUrls = std::move(urls); }
const std::array<std::string, 3>& Device::accountBundlePrefixes() { return settings().accountBundlePrefixes; }
void Device::SetAccountBundlePrefixes(std::array<std::string, 3> prefixes) {
    settings().accountBundlePrefixes = std::move(prefixes);
}
float Device::screenDpi() { return settings().screenDpi; }
void Device::SetScreenDpi(float dpi) {
    // Zero, negative and NaN values are ignored and the previous density stays, so it remains
    // positive for code that divides by it.
    if (dpi > 0) settings().screenDpi = dpi;
}
std::chrono::system_clock::time_point Device::now() {
    return settings().clock.value_or(std::chrono::system_clock::now());
}
// Passing an empty optional returns to the system clock.
void Device::SetClock(std::optional<std::chrono::system_clock::time_point> fixed) { settings().clock = fixed; }
void Device::Reset() { settings() = Settings{}; }

}  // namespace engine

#include "sdk/FirebaseAnalytics.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace sdk {
namespace {

struct Recorded {
    std::vector<FirebaseEvent> events;
    std::map<std::string, std::string> properties;
};

Recorded& recorded() {
    static Recorded r;
    return r;
}

}  // namespace

void FirebaseAnalytics::LogEvent(const std::string& name,
                                 std::vector<std::pair<std::string, std::string>> parameters) {
    engine::Log::Debug("FirebaseAnalytics: " + name);
    recorded().events.push_back({name, std::move(parameters)});
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    recorded().properties[name] = value;
}

const std::vector<FirebaseEvent>& FirebaseAnalytics::events() { return recorded().events; }

std::string FirebaseAnalytics::userProperty(const std::string& name) {
    auto it = recorded().properties.find(name);
    return it == recorded().properties.end() ? std::string() : it->second;
}

void FirebaseAnalytics::Clear() { recorded() = Recorded{}; }

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("FirebaseAnalytics", [] { FirebaseAnalytics::Clear(); });
}  // namespace

}  // namespace sdk

/*
 * Keeps one in-memory record of what was sent to analytics: switches, user properties and the
 * latest events. The static methods all go through that single record, so a switch set by one call
 * shapes the events logged after it. Clearing replaces the record with a fresh one, and the hook
 * registered at the bottom ties that to the engine's reset.
 */
#include "sdk/FirebaseAnalytics.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace sdk {
namespace {

struct Recorded {
    std::deque<FirebaseEvent> events;
    size_t count = 0;
    std::map<std::string, std::string> properties;
    FirebaseAnalytics::DependencyStatus status = FirebaseAnalytics::DependencyStatus::Available;
    bool defaultApp = false;
    bool collection = true;  // the SDK collects unless told not to
    bool advertisingId = true;
};

// Built on first use, so a call made while other files' globals are still being constructed finds
// it ready.
Recorded& recorded() {
    static Recorded r;
    return r;
}

}  // namespace

void FirebaseAnalytics::CheckAndFixDependenciesAsync(const std::function<void(DependencyStatus)>& done) {
    Recorded& r = recorded();
    // Set before the callback runs, so code inside it already sees HasDefaultApp() true. A later
    // unavailable status does not take the app away again.
    if (r.status == DependencyStatus::Available) r.defaultApp = true;
    if (done) done(r.status);
}

void FirebaseAnalytics::SetDependencyStatusForTests(DependencyStatus status) { recorded().status = status; }

const char* FirebaseAnalytics::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    }
    return "Unknown";
}

bool FirebaseAnalytics::HasDefaultApp() { return recorded().defaultApp; }
void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { recorded().collection = enabled; }
bool FirebaseAnalytics::analyticsCollectionEnabled() { return recorded().collection; }
void FirebaseAnalytics::SetAdvertisingIdCollectionEnabled(bool enabled) { recorded().advertisingId = enabled; }
bool FirebaseAnalytics::advertisingIdCollectionEnabled() { return recorded().advertisingId; }

void FirebaseAnalytics::LogEvent(const std::string& name,
                                 std::vector<std::pair<std::string, std::string>> parameters) {
    Recorded& r = recorded();
    // A dropped event is not counted either.
    if (!r.collection) return;
    engine::Log::Debug("FirebaseAnalytics: " + name);
    // The advertising id switch is copied into the event, so changing it later leaves earlier
    // events as they were.
    r.events.push_back({name, std::move(parameters), r.advertisingId});
    // After 257 logged events the first is gone: events() holds 256 while eventCount() says 257.
    if (r.events.size() > kKeptEvents) r.events.pop_front();
    ++r.count;
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    recorded().properties[name] = value;
}

const std::deque<FirebaseEvent>& FirebaseAnalytics::events() { return recorded().events; }
size_t FirebaseAnalytics::eventCount() { return recorded().count; }

std::string FirebaseAnalytics::userProperty(const std::string& name) {
    auto it = recorded().properties.find(name);
    return it == recorded().properties.end() ? std::string() : it->second;
}

// The status set for tests goes back to Available as well.
void FirebaseAnalytics::Clear() { recorded() = Recorded{}; }

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("FirebaseAnalytics", [] { FirebaseAnalytics::Clear(); });
}  // namespace

}  // namespace sdk

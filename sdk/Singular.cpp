/*
 * Holds tracking switches, credentials and recent events in one record shared by the static
 * methods. Events are taken only after a successful Start and while tracking is not stopped.
 * Clearing restores the initial state, including the need to start again, and is hooked to the
 * engine's reset.
 */
#include "sdk/Singular.h"

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace sdk {
namespace {

struct Recorded {
    bool stopped = false;
    bool limited = false;
    bool under13 = false;
    bool started = false;
    std::string key;
    std::deque<SingularEvent> events;
    size_t count = 0;
    std::function<void(int)> conversionHandler;
};

Recorded& recorded() {
    static Recorded r;
    return r;
}

}  // namespace

void Singular::StopAllTracking() { recorded().stopped = true; }
void Singular::ResumeAllTracking() { recorded().stopped = false; }
bool Singular::IsAllTrackingStopped() { return recorded().stopped; }
void Singular::LimitDataSharing(bool limit) { recorded().limited = limit; }
bool Singular::dataSharingLimited() { return recorded().limited; }
void Singular::TrackingUnder13() { recorded().under13 = true; }
bool Singular::trackingUnder13() { return recorded().under13; }

void Singular::Start(const std::string& api_key, const std::string& secret) {
    Recorded& r = recorded();
    // Both values are required. If either is empty the call changes nothing, so an earlier
    // successful start and its key stay in force.
    if (api_key.empty() || secret.empty()) return;
    r.key = api_key;
    r.started = true;
}

bool Singular::started() { return recorded().started; }
const std::string& Singular::apiKey() { return recorded().key; }

void Singular::Event(const std::string& name, std::vector<std::pair<std::string, std::string>> attributes) {
    Recorded& r = recorded();
    // Events that come too early or while stopped are dropped, not queued: resuming does not bring
    // them back, and the count leaves them out.
    if (!r.started || r.stopped) return;
    engine::Log::Debug("Singular: " + name);
    r.events.push_back({name, std::move(attributes)});
    // Trims the oldest event only; the count below still includes it.
    if (r.events.size() > kKeptEvents) r.events.pop_front();
    ++r.count;
}

void Singular::SetConversionValueUpdatedHandler(std::function<void(int)> handler) {
    recorded().conversionHandler = std::move(handler);
}

void Singular::ReportConversionValueForTests(int value) {
    // With no handler set, the value is ignored and not kept for one set later.
    if (recorded().conversionHandler) recorded().conversionHandler(value);
}

const std::deque<SingularEvent>& Singular::events() { return recorded().events; }
size_t Singular::eventCount() { return recorded().count; }
void Singular::Clear() { recorded() = Recorded{}; }

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("Singular", [] { Singular::Clear(); });
}  // namespace

}  // namespace sdk

/*
 * Starts the Singular SDK and forwards events to it, with static flags shared by all component
 * instances. Events go out only after Init has succeeded; earlier ones are lost, not queued.
 * Update adds the delayed first-run event.
 */
#include "src/publisher/analytics/SingularWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "sdk/Singular.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {

using sdk::Singular;

void SingularWrapper::Init(const std::string& key, const std::string& secret) {
    if (init_called_) return;
    // Set before the credentials are checked, so a call with empty ones also blocks later calls
    // until Reset.
    init_called_ = true;
    if (key.empty() || secret.empty()) {
        Singular::StopAllTracking();
        return;
    }
    // Reset does not lift a stop made by the branch above, so it is undone here before starting.
    if (Singular::IsAllTrackingStopped()) Singular::ResumeAllTracking();
    Singular::LimitDataSharing(true);
    Singular::TrackingUnder13();
    Singular::SetConversionValueUpdatedHandler([](int value) {
        engine::Log::Info("Singular updated conversion value to " + std::to_string(value));
    });
    Singular::Start(key, secret);
    // Has to precede AppOpenEvent, because TrackEvent ignores events while this is false.
    initialized_ = true;
    engine::Log::Info("Singular initialized");
    AppOpenEvent();
}

void SingularWrapper::Update() {
    if (!initialized_ || first_open_tracked_ || !SavedData::first_run()) return;
    // Counts down only after initialization and on a first run; at 0.1 s per frame the event
    // leaves after about 50 frames.
    first_open_timeout -= engine::Time::deltaTime();
    if (first_open_timeout > 0) return;
    FirstAppOpenEvent();
}

void SingularWrapper::AppOpenEvent() { TrackEvent("app_open"); }

void SingularWrapper::FirstAppOpenEvent() {
    if (!initialized_ || first_open_tracked_) return;
    // Shared with Update, so calling this directly also ends the countdown and the event is not
    // repeated.
    first_open_tracked_ = true;
    TrackEvent("first_open");
}

void SingularWrapper::TrackEvent(const std::string& name) {
    if (initialized_) Singular::Event(name);
}

void SingularWrapper::TrackAdImpressionEvent(const std::string& network, const std::string& type, int count) {
    if (!initialized_) return;
    Singular::Event("ad_finished",
                    {{"ad_network", network}, {"ad_type", type}, {"finished_count", std::to_string(count)}});
}

// The count is accepted but not sent.
void SingularWrapper::TrackMonetisedAdImpressionEvent(const std::string& network, const std::string& type, int) {
    if (initialized_) Singular::Event("ad_finished_monetised", {{"ad_network", network}, {"ad_type", type}});
}

void SingularWrapper::Reset() {
    initialized_ = false;
    init_called_ = false;
    first_open_tracked_ = false;
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("SingularWrapper", [] { SingularWrapper::Reset(); });
}  // namespace

}  // namespace hairsalon

/*
 * Gates every Firebase event behind one static flag that the asynchronous dependency check sets.
 * Start applies the privacy choice and launches the check; Update keeps the advertising id setting
 * in step with privacy. Events tracked before the flag is set are dropped, not queued.
 */
#include "src/publisher/analytics/FirebaseWrapper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "sdk/FirebaseAnalytics.h"
#include "src/publisher/privacy/PrivacySettings.h"

namespace hairsalon {

using sdk::FirebaseAnalytics;

void FirebaseWrapper::Start() {
    engine::Log::Info("Initializing Firebase Analytics");
    // Comes before the check, so the advertising id setting is already right when collection is
    // switched on.
    FollowPrivacy();
    // The callback captures nothing and touches only static state, so it doesn't depend on this
    // component still existing when it runs.
    FirebaseAnalytics::CheckAndFixDependenciesAsync([](FirebaseAnalytics::DependencyStatus status) {
        if (status != FirebaseAnalytics::DependencyStatus::Available || !FirebaseAnalytics::HasDefaultApp()) {
            engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                               FirebaseAnalytics::StatusName(status));
            return;
        }
        // From here on the Track methods send; on the failure path above the flag stays false.
        firebase_initialized_ = true;
        FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
        engine::Log::Info("Firebase Analytics initialized");
    });
}

void FirebaseWrapper::Update() { FollowPrivacy(); }

// The privacy settings settle when the configuration is read; the SDK follows them.
void FirebaseWrapper::FollowPrivacy() {
    // Runs every frame, so the setter is called only when the SDK's value differs from the wanted
    // one.
    const bool allowed = PrivacySettings::MayIdentifyDevice();
    if (FirebaseAnalytics::advertisingIdCollectionEnabled() != allowed)
        FirebaseAnalytics::SetAdvertisingIdCollectionEnabled(allowed);
}

void FirebaseWrapper::TrackGenericEvent(const std::string& name) {
    if (firebase_initialized_) FirebaseAnalytics::LogEvent(name);
}

void FirebaseWrapper::TrackAdImpressionEvent(const std::string& network, const std::string& type, int count) {
    if (!firebase_initialized_) return;
    // Parameters go as text, the count included.
    FirebaseAnalytics::LogEvent(EVENT_AD_FINISHED,
                                {{"ad_network", network}, {"ad_type", type}, {"finished_count", std::to_string(count)}});
}

void FirebaseWrapper::TrackAdImpressionMilestoneEvents(int count) {
    static constexpr int kMilestones[] = {10, 20, 30, 40, 50};
    // Tests for equality, not "at least": a count of 20 sends "ad_finished_20" and 21 sends
    // nothing, so the caller has to pass each count as it is reached.
    if (std::find(std::begin(kMilestones), std::end(kMilestones), count) != std::end(kMilestones))
        TrackGenericEvent(std::string(EVENT_AD_FINISHED) + "_" + std::to_string(count));
}

void FirebaseWrapper::TrackAdImpressionDay(int day) {
    if (firebase_initialized_) FirebaseAnalytics::LogEvent(EVENT_AD_IMPRESSION_DAY, {{"day", std::to_string(day)}});
}

void FirebaseWrapper::TrackAdFirst24hImpressions(int days_since_install, int count) {
    static constexpr int kCounts[] = {2, 4, 6, 8, 10, 15, 20, 25};
    // Day 0 is the first 24 hours after the first launch, not the calendar day.
    if (days_since_install != 0) return;
    if (std::find(std::begin(kCounts), std::end(kCounts), count) != std::end(kCounts))
        TrackGenericEvent(std::string(EVENT_AD_FINISHED) + "_24h_" + std::to_string(count));
}

// Resets only the flag; events stay off until a later Start completes its check.
void FirebaseWrapper::Reset() { firebase_initialized_ = false; }

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("FirebaseWrapper", [] { FirebaseWrapper::Reset(); });
}  // namespace

}  // namespace hairsalon

#pragma once
// FirebaseWrapper: starts the analytics SDK when its component starts (on the service
// driver's object, so it lives for the run) and sends the ad impression events. Nothing is
// sent before the SDK is up; a failed dependency check leaves it silent for the session.
// The advertising id goes with events only while the device may be identified.
#include <string>

#include "engine/core/Component.h"

namespace hairsalon {

class FirebaseWrapper : public engine::Component {
public:
    static constexpr const char* EVENT_AD_FINISHED = "ad_finished";
    static constexpr const char* EVENT_AD_IMPRESSION_DAY = "ad_impression_day";

    static bool firebase_initialized() { return firebase_initialized_; }

    static void TrackGenericEvent(const std::string& name);
    static void TrackAdImpressionEvent(const std::string& network, const std::string& type, int count);
    // "ad_finished_<n>" at the 10th, 20th, 30th, 40th and 50th ad.
    static void TrackAdImpressionMilestoneEvents(int count);
    static void TrackAdImpressionDay(int day);
    // "ad_finished_24h_<n>" for the 2nd, 4th, 6th, 8th, 10th, 15th, 20th and 25th ad of the install day.
    static void TrackAdFirst24hImpressions(int days_since_install, int count);

    void Start() override;
    void Update() override;
    static void Reset();

private:
    static void FollowPrivacy();

    static inline bool firebase_initialized_ = false;
};

}  // namespace hairsalon

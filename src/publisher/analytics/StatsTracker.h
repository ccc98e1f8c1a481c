#pragma once
// StatsTracker: sends the ad tracker's addresses (built by the adapters for every tracked ad
// event) to the publisher's ad tracker, when the configuration turns tracking on. The
// platform, bundle id and application version are added unless the address carries them.
#include <string>

namespace hairsalon {

class StatsTracker {
public:
    static constexpr const char* CHANNEL = "StatsTracker";

    // Sends the address (fire and forget) when `ad_tracker_enabled`; false when nothing was sent.
    static bool CallUrl(const std::string& url);
    // The address as sent: with "&platform=", "&bundle_id=" and "&app_version=" where missing.
    static std::string CompleteUrl(const std::string& url);
};

}  // namespace hairsalon

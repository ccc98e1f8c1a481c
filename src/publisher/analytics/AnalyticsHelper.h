#pragma once
// AnalyticsHelper: turns the adapters' tracked ad events into the attribution and analytics
// impression events: every shown ad that is not a panel counts towards "total_ads_finished"
// (kept over all sessions) and is reported with its running count, its milestones and the
// days since the install.
#include <string>

namespace hairsalon {

class AnalyticsHelper {
public:
    static constexpr const char* KEY_TOTAL_ADS_FINISHED = "total_ads_finished";
    static constexpr const char* NETWORK_PELLIMO = "Pellimo";
    static constexpr const char* NETWORK_CHARTBOOST = "Chartboost";

    // Never throws.
    static void TrackAdImpressions(const std::string& ad_network_title, const std::string& ad_event_type,
                                   const std::string& ad_location, const std::string& ad_type);
    static void TrackAdImpressionEvent(const std::string& title, const std::string& type, int count);
    // Whole days from the first launch to `now`, both in seconds since 1970 UTC.
    static long long DaysSinceInstall(double first_launch, double now);

private:
    static void TrackDayEvents(int count);
};

}  // namespace hairsalon

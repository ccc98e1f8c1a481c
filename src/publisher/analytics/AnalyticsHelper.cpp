/*
 * Counts shown ads in the saved data and passes each count on to Singular and Firebase.
 * TrackAdImpressions filters the event, stores the new count, then sends the impression events
 * followed by those that depend on the install's age. The count is the only thing kept between
 * calls, and it lives in SavedData.
 */
#include "src/publisher/analytics/AnalyticsHelper.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "src/publisher/analytics/FirebaseWrapper.h"
#include "src/publisher/analytics/SingularWrapper.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {
namespace {
constexpr const char* kEventShow = "show";
constexpr const char* kTypePanel = "panel";
constexpr double kSecondsPerDay = 86400;

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

void AnalyticsHelper::TrackAdImpressions(const std::string& ad_network_title, const std::string& ad_event_type,
                                         const std::string&, const std::string& ad_type) {
    if (ad_type == kTypePanel || ad_event_type != kEventShow) return;
    try {
        const int stored = SavedData::GetInt(KEY_TOTAL_ADS_FINISHED, 0);
        // Stays at the largest int instead of overflowing, which would be undefined for a signed
        // value.
        const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
        // Stored before anything is sent, so an exception from a tracker doesn't lose the count.
        SavedData::SetInt(KEY_TOTAL_ADS_FINISHED, count);
        TrackAdImpressionEvent(ad_network_title, ad_type, count);
        TrackDayEvents(count);
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("AnalyticsHelper: failed to track an ad impression: ") + e.what());
    }
}

void AnalyticsHelper::TrackAdImpressionEvent(const std::string& title, const std::string& type, int count) {
    SingularWrapper::TrackAdImpressionEvent(title, type, count);
    // These two networks get the plain impression event but not the monetised one.
    if (title != NETWORK_PELLIMO && title != NETWORK_CHARTBOOST)
        SingularWrapper::TrackMonetisedAdImpressionEvent(title, type, count);
    FirebaseWrapper::TrackAdImpressionEvent(title, type, count);
    FirebaseWrapper::TrackAdImpressionMilestoneEvents(count);
}

long long AnalyticsHelper::DaysSinceInstall(double first_launch, double now) {
    // Truncates towards zero: 90000 seconds is 1.04 days and gives 1; a clock up to a day behind
    // the first launch gives 0.
    const double days = std::trunc((now - first_launch) / kSecondsPerDay);
    // Written as a negated "less than" so that NaN also ends here, before a cast that would be
    // undefined for it.
    if (!(std::fabs(days) < 1e15)) return -1;  // a broken stored timestamp
    return static_cast<long long>(days);
}

void AnalyticsHelper::TrackDayEvents(int count) {
    const double first_launch = SavedData::first_launch_timestamp();
    // No usable first launch time means no day events; the impression events have already gone
    // out.
    if (!(first_launch > 0)) return;
    const long long days = DaysSinceInstall(first_launch, NowSeconds());
    if (days < 0 || days > std::numeric_limits<int>::max()) return;
    FirebaseWrapper::TrackAdImpressionDay(static_cast<int>(days));
    FirebaseWrapper::TrackAdFirst24hImpressions(static_cast<int>(days), count);
}

}  // namespace hairsalon

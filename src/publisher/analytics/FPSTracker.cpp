/*
 * Adds up frames and frame time on each Update and closes a minute whenever the total time crosses
 * the next multiple of 60 seconds. Init must precede the run being measured, since it clears all
 * the counters.
 */
#include "src/publisher/analytics/FPSTracker.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "src/publisher/analytics/GoogleAnalytics.h"

namespace hairsalon {
namespace {
// Frames over seconds, rounded to the nearest integer with halves to even.
int32_t Rate(int64_t frames, double seconds) {
    // No time has passed, so there is nothing to divide by.
    if (seconds <= 0) return 0;
    const double rate = std::nearbyint(static_cast<double>(frames) / seconds);
    if (!(rate < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rate);
}
}  // namespace

void FPSTracker::Init() { *this = FPSTracker{}; }

void FPSTracker::Update() {
    const double dt = engine::Time::deltaTime();
    total_time += dt;
    last_minute_time += dt;
    ++total_frames;
    ++last_minute_frames;
    // At most one minute closes per frame: after a single 130-second frame, minute 1 closes now
    // and minute 2 on the next frame.
    if (total_time >= static_cast<double>(minutes_passed + 1) * 60.0) OnMinute();
}

void FPSTracker::OnMinute() {
    ++minutes_passed;
    const int32_t overall = Rate(total_frames, total_time);
    const int32_t minute = Rate(last_minute_frames, last_minute_time);
    // Cleared only after the minute's rate is taken, and whether or not it gets sent.
    last_minute_time = 0;
    last_minute_frames = 0;
    if (minutes_passed == 1) {
        GoogleAnalytics::TrackEvent(CATEGORY, "After 1 min", "", overall);
    } else if (minutes_passed == 5) {
        GoogleAnalytics::TrackEvent(CATEGORY, "After 5 min", "", overall);
    } else if (GoogleAnalytics::time_from_last_call() >= QUIET_SECONDS) {
        GoogleAnalytics::TrackEvent(CATEGORY, "Minute " + std::to_string(minutes_passed), "", minute);
    }
}

}  // namespace hairsalon

#pragma once
// FPSTracker: measures the frame rate over the whole run and over each minute and reports
// it to web analytics: after the first and the fifth minute, and at other minutes when no
// hit has gone out for five minutes. Times are frame times.
#include <cstdint>

namespace hairsalon {

class FPSTracker {
public:
    static constexpr const char* CATEGORY = "FPS";
    // Seconds without any hit after which a minute's rate is sent.
    static constexpr double QUIET_SECONDS = 300;

    void Init();
    void Update();

    double total_time = 0;
    double last_minute_time = 0;
    int64_t total_frames = 0;
    int64_t last_minute_frames = 0;
    int64_t minutes_passed = 0;

private:
    void OnMinute();
};

}  // namespace hairsalon

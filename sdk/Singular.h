#pragma once
// Singular: a stand-in for the Singular attribution SDK. It records what it is given (its
// start, its privacy switches and the events) so tests can see what would have been sent;
// like the real SDK it sends nothing before it starts or while tracking is stopped.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct SingularEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
};

class Singular {
public:
    static constexpr size_t kKeptEvents = 256;

    static void StopAllTracking();
    static void ResumeAllTracking();
    static bool IsAllTrackingStopped();
    // Partners get no personal data (set before the start).
    static void LimitDataSharing(bool limit);
    static bool dataSharingLimited();
    // The user is a child under 13: no advertising id, no device data.
    static void TrackingUnder13();
    static bool trackingUnder13();
    static void Start(const std::string& api_key, const std::string& secret);
    static bool started();
    static const std::string& apiKey();

    static void Event(const std::string& name, std::vector<std::pair<std::string, std::string>> attributes = {});
    // The SDK's conversion-value callback; the stand-in calls it from ReportConversionValueForTests.
    static void SetConversionValueUpdatedHandler(std::function<void(int)> handler);
    static void ReportConversionValueForTests(int value);

    static const std::deque<SingularEvent>& events();
    static size_t eventCount();
    static void Clear();
};

}  // namespace sdk

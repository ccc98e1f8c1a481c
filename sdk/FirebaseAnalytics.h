#pragma once
// FirebaseAnalytics: a stand-in for the Firebase Analytics SDK. It takes the calls the
// publisher services make and records them, so tests and the console can see what was sent.
// Like the real SDK it drops events while collection is off, and it only notes whether an
// advertising id would go with them (it never reads one).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct FirebaseEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    // Whether the SDK would have attached the device's advertising id.
    bool with_advertising_id = false;
};

class FirebaseAnalytics {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired };

    // Events kept in memory, newest last; older ones are forgotten (a long run must not grow).
    static constexpr size_t kKeptEvents = 256;

    // Answers on the calling (main) thread, at once, with the status tests may set.
    static void CheckAndFixDependenciesAsync(const std::function<void(DependencyStatus)>& done);
    static void SetDependencyStatusForTests(DependencyStatus status);
    static const char* StatusName(DependencyStatus status);

    // The default app instance exists once dependencies were found available.
    static bool HasDefaultApp();
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();
    // Whether the advertising id may go with events (off for children and without consent).
    static void SetAdvertisingIdCollectionEnabled(bool enabled);
    static bool advertisingIdCollectionEnabled();

    static void LogEvent(const std::string& name,
                         std::vector<std::pair<std::string, std::string>> parameters = {});
    static void SetUserProperty(const std::string& name, const std::string& value);

    static const std::deque<FirebaseEvent>& events();
    // Events logged since the last Clear, including those no longer kept.
    static size_t eventCount();
    static std::string userProperty(const std::string& name);
    static void Clear();
};

}  // namespace sdk

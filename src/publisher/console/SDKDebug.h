#pragma once
// SDKDebug: the debug channels of the outside SDKs. The ad adapters and the ad tracker write
// a line per step to their channel, whether or not a console exists; the lines wait in
// `logQueue` until the developer console's SDK debugging page takes them. A channel
// registered with InitDebugService gets a row on that page, with a switch remembered in
// the saved data ("SDKDebugging_<name>_enabled") that shows or hides its lines.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace hairsalon {

struct SDKLog;

class SDKDebug {
public:
    // The number is the channel's filter; the name forms its saved key.
    enum class ServiceName {
        PellimoAds = 0,
        Chartboost = 1,
        SuperAwesome = 2,
        Kidoz = 3,
        IronSourceMediation = 4,
        AdMobMediation = 5,
        ApplovinMAX = 6,
        StatsTracker = 7,
        HuaweiAds = 8,
    };
    static constexpr int SERVICE_COUNT = 9;
    // Lines kept while no console takes them; the oldest go first.
    static constexpr size_t MAX_QUEUED_LINES = 200;

    static std::string_view Name(ServiceName channel);
    // "SDKDebugging_" + name + "_enabled".
    static std::string EnabledKey(ServiceName channel);

    // Registers the channel for a row on the SDK debugging page (made at once when the page
    // exists).
    static void InitDebugService(ServiceName channel);
    static void Log(ServiceName channel, std::string message);
    // The channel's stored switch is on (1).
    static bool IsServiceInTestMode(ServiceName channel);

    static std::deque<SDKLog>& logQueue();
    static const std::vector<ServiceName>& activated_debug_services();
    static void Reset();
};

}  // namespace hairsalon

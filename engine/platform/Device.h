#pragma once
// Device: facts about the application and the machine it runs on, plus the addresses of
// the publisher's servers. All are settings in this one place, so the executable (from
// its command line) and tests can change them.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Device {
public:
    // Reverse-domain application identifier.
    static const std::string& bundleId();
    static void SetBundleId(std::string id);
    // Dotted version string, e.g. "1.2.3".
    static const std::string& version();
    static void SetVersion(std::string version);
    // Platform name used in server requests ("Linux" on the desktop).
    static const std::string& platform();
    static void SetPlatform(std::string platform);
    // Hardware model; on the desktop the kernel's machine name.
    static const std::string& model();
    static void SetModel(std::string model);

    // Base URL of the publisher's event-collection server (saved-data error reports).
    // Empty means reports are only logged.
    static const std::string& eventCollectionUrl();
    static void SetEventCollectionUrl(std::string url);

    // Full address of the web-analytics collection endpoint (measurement-protocol hits).
    // Empty means hits are built but not sent.
    static const std::string& analyticsCollectionUrl();
    static void SetAnalyticsCollectionUrl(std::string url);

    // Base URLs of the publisher's configuration servers, primary first, each ending in a
    // slash. Empty by default: the game then starts on its stored copies at once, without
    // the network (a build for the store sets the real servers here).
    static const std::vector<std::string>& configServerUrls();
    static void SetConfigServerUrls(std::vector<std::string> urls);
    // Bundle-id prefixes of the publisher's three accounts, in the order they are checked.
    static const std::array<std::string, 3>& accountBundlePrefixes();
    static void SetAccountBundlePrefixes(std::array<std::string, 3> prefixes);
    // Dots per inch of the screen (96 on a desktop monitor unless told).
    static float screenDpi();
    static void SetScreenDpi(float dpi);

    // The local date and time: the system clock, unless a test set one. The system's count
    // may be anything: before 1970, or wrapped round past its range (the year 2262).
    static std::chrono::system_clock::time_point now();
    static void SetClock(std::optional<std::chrono::system_clock::time_point> fixed);

    // Back to the built-in values (tests).
    static void Reset();
};

}  // namespace engine

#pragma once
// SdkDebugChannels: the lines each outside SDK's adapter writes about its steps ("PellimoAds:
// Load interstitial ad"), kept per named channel for the developer console's SDK debugging
// page. A channel keeps its newest lines only.
#include <deque>
#include <string>
#include <vector>

namespace hairsalon {

class SdkDebugChannels {
public:
    static constexpr size_t MAX_LINES = 200;

    // Makes the channel known (shown even before its first line).
    static void Register(const std::string& channel);
    static void Write(const std::string& channel, const std::string& line);
    static std::vector<std::string> names();
    // Oldest first; empty for a channel never written.
    static std::vector<std::string> Lines(const std::string& channel);
    static void Reset();
};

}  // namespace hairsalon

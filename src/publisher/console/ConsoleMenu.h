#pragma once
// ConsoleMenu: the pages of the developer console, by number.
namespace hairsalon {

enum class ConsoleMenu {
    None = 0,
    ContentAds = 1,
    ContentVersions = 2,
    ContentLogs = 3,
    ContentStats = 4,
    ContentSDKDebugging = 5,
    ContentSDKDebuggingLogs = 6,
};

}  // namespace hairsalon

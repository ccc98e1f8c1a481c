/*
 * Keeps the queue of lines written by the SDK channels and the list of registered channels, both
 * static. Log accepts a line whether or not its channel is registered, and here only the length
 * limit and Reset remove lines. Name gives each channel the text from which EnabledKey builds the
 * key of its stored switch.
 */
#include "src/publisher/console/SDKDebug.h"

#include "engine/core/ResetRegistry.h"
#include "src/publisher/console/ContentSDKDebugging.h"
#include "src/publisher/console/SDKLog.h"
#include "src/publisher/storage/SavedData.h"

namespace hairsalon {
namespace {

// Indexed by the channel's number, so the order must follow ServiceName. A changed name also
// changes the saved key, and the switch stored under the old one is no longer read.
constexpr std::string_view kNames[SDKDebug::SERVICE_COUNT] = {
    "PellimoAds", "Chartboost", "SuperAwesome", "Kidoz", "IronSourceMediation",
    "AdMobMediation", "ApplovinMAX", "StatsTracker", "HuaweiAds",
};

std::vector<SDKDebug::ServiceName>& Activated() {
    static std::vector<SDKDebug::ServiceName> list;
    return list;
}

// Runs during static initialisation; the lists are function-local statics, so they are made at
// first use whatever the order of files.
const bool kResetRegistered = engine::ResetRegistry::Register("SDKDebug", [] { SDKDebug::Reset(); });

}  // namespace

std::string_view SDKDebug::Name(ServiceName channel) {
    const int i = static_cast<int>(channel);
    // Number 9 or -1 gives "Unknown" instead of reading outside the table.
    return i >= 0 && i < SERVICE_COUNT ? kNames[i] : std::string_view("Unknown");
}

std::string SDKDebug::EnabledKey(ServiceName channel) {
    return "SDKDebugging_" + std::string(Name(channel)) + "_enabled";
}

void SDKDebug::InitDebugService(ServiceName channel) {
    Activated().push_back(channel);
    if (ContentSDKDebugging* page = ContentSDKDebugging::instance()) page->AddEntry(channel);
}

void SDKDebug::Log(ServiceName channel, std::string message) {
    std::deque<SDKLog>& queue = logQueue();
    // With 200 lines waiting, this makes 201 and the loop below drops the oldest.
    queue.push_back({channel, std::move(message)});
    while (queue.size() > MAX_QUEUED_LINES) queue.pop_front();
}

bool SDKDebug::IsServiceInTestMode(ServiceName channel) { return SavedData::GetInt(EnabledKey(channel), 0) == 1; }

std::deque<SDKLog>& SDKDebug::logQueue() {
    static std::deque<SDKLog> queue;
    return queue;
}

const std::vector<SDKDebug::ServiceName>& SDKDebug::activated_debug_services() { return Activated(); }

void SDKDebug::Reset() {
    logQueue().clear();
    Activated().clear();
}

}  // namespace hairsalon

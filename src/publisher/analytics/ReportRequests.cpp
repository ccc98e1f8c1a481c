/*
 * Sends report URLs without handing a response back, and keeps the number under way bounded. Send
 * checks and starts a request, Update later collects the finished ones, and Note limits the
 * logging for both. Update has to be called regularly, as finished requests stay in the pending
 * list until then.
 */
#include "src/publisher/analytics/ReportRequests.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/Http.h"

namespace hairsalon {

bool ReportRequests::Send(const std::string& channel, const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        ++dropped_;
        Note(channel, channel + ": not a web address, nothing sent: " + url.substr(0, 120));
        return false;
    }
    if (inFlight() >= MAX_IN_FLIGHT) {
        ++dropped_;
        Note(channel, channel + ": " + std::to_string(MAX_IN_FLIGHT) + " requests on their way, this one is dropped");
        return false;
    }
    engine::HttpOptions options;
    options.timeoutMs = TIMEOUT_MS;
    options.connectTimeoutMs = CONNECT_TIMEOUT_MS;
    // The channel is kept with the request so that a later failure is logged under its name.
    pending_.push_back({channel, engine::Http::Send(url, options)});
    ++sent_;
    return true;
}

void ReportRequests::Update() {
    if (pending_.empty()) return;
    std::erase_if(pending_, [](const Pending& p) {
        // Unfinished requests stay for the next call; finished ones are removed whether they
        // failed or not, so a failure is counted once.
        if (!p.request->isDone()) return false;
        if (p.request->isError()) {
            ++failed_;
            Note(p.channel, p.channel + ": request failed (" + p.request->error() + ")");
        }
        return true;
    });
}

void ReportRequests::Note(const std::string& channel, const std::string& line) {
    auto it = std::find_if(logged_.begin(), logged_.end(), [&](const auto& c) { return c.first == channel; });
    if (it == logged_.end()) it = logged_.insert(logged_.end(), {channel, 0});
    if (it->second > MAX_LOGGED_PER_CHANNEL) return;
    ++it->second;
    engine::Log::Info(it->second <= MAX_LOGGED_PER_CHANNEL
                          ? line
                          : channel + ": further failures are not logged this session");
}

void ReportRequests::Reset() {
    pending_.clear();
    logged_.clear();
    sent_ = dropped_ = failed_ = 0;
}

namespace {
const bool kResetRegistered = engine::ResetRegistry::Register("ReportRequests", [] { ReportRequests::Reset(); });
}  // namespace

}  // namespace hairsalon

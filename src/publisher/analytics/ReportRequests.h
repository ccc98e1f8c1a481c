#pragma once
// ReportRequests: the fire-and-forget web requests of the reporting services (ad tracker,
// remote log, web analytics). Nothing waits for an answer: a request is started and left to
// the network stage; a failed one only leaves a log line. At most MAX_IN_FLIGHT are on their
// way at once, so a dead or hanging endpoint cannot pile up transfers: further requests are
// dropped (and logged) until some end. Log lines are limited per channel and session.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpRequest;
}

namespace hairsalon {

class ReportRequests {
public:
    static constexpr int MAX_IN_FLIGHT = 16;
    // Failure and drop lines per channel and session; the rest are counted only.
    static constexpr int MAX_LOGGED_PER_CHANNEL = 10;
    static constexpr long TIMEOUT_MS = 10000;
    static constexpr long CONNECT_TIMEOUT_MS = 5000;

    // Starts the GET; false (logged) when it was not started: not a web address, or too many
    // on their way.
    static bool Send(const std::string& channel, const std::string& url);
    // Per frame: finished requests are let go, failed ones logged.
    static void Update();

    static int inFlight() { return static_cast<int>(pending_.size()); }
    // Since the start of the process.
    static int sent() { return sent_; }
    static int dropped() { return dropped_; }
    static int failed() { return failed_; }
    static void Reset();

private:
    struct Pending {
        std::string channel;
        std::shared_ptr<const engine::HttpRequest> request;
    };
    static void Note(const std::string& channel, const std::string& line);

    static inline std::vector<Pending> pending_;
    static inline std::vector<std::pair<std::string, int>> logged_;  // lines per channel
    static inline int sent_ = 0;
    static inline int dropped_ = 0;
    static inline int failed_ = 0;
};

}  // namespace hairsalon

#pragma once
// Analytics: the engine's sink for custom events with named parameters. Each event is
// appended as one JSON line to "analytics_events.jsonl" in the writable folder; the latest
// events are also kept in memory so tests and the console can look at them.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<int32_t, bool>;

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, AnalyticsValue> parameters;
};

class Analytics {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";
    static constexpr size_t kKeptInMemory = 64;

    // Records the event; a failing disk is logged, never thrown.
    static void CustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& parameters);
    // Newest last.
    static const std::deque<AnalyticsEvent>& recent();
    static void ClearRecent();
};

}  // namespace engine

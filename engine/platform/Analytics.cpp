/*
 * Records each event twice: first in a bounded in-memory queue, then as a line of JSON appended to
 * a file in the data folder. The queue is filled before the disk is touched, so an event whose
 * write fails still shows up in the recent ones. The callback given to ResetRegistry empties the
 * queue but leaves the file alone.
 */
#include "engine/platform/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::deque<AnalyticsEvent>& events() {
    static std::deque<AnalyticsEvent> e;
    return e;
}

}  // namespace

void Analytics::CustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& parameters) {
    auto& kept = events();
    kept.push_back({name, parameters});
    // The 65th event pushes out the oldest, keeping at most 64.
    if (kept.size() > kKeptInMemory) kept.pop_front();

    nlohmann::ordered_json line;
    line["event"] = name;
    line["parameters"] = nlohmann::ordered_json::object();
    for (const auto& entry : parameters) {
        std::visit([&](auto v) { line["parameters"][entry.first] = v; }, entry.second);
    }
    try {
        FileSystem::CreateDirectory(FileSystem::DataPath());
        std::ofstream out(FileSystem::Combine(FileSystem::DataPath(), kFileName), std::ios::app);
        // An indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid
        // UTF-8 where dump would otherwise throw.
        out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        if (!out) Log::Info("Analytics: cannot append event " + name);
    } catch (const std::exception& e) {
        Log::Info(std::string("Analytics: cannot append event: ") + e.what());
    }
}

const std::deque<AnalyticsEvent>& Analytics::recent() { return events(); }

void Analytics::ClearRecent() { events().clear(); }

namespace {
const bool kResetRegistered = ResetRegistry::Register("Analytics", [] { Analytics::ClearRecent(); });
}  // namespace

}  // namespace engine

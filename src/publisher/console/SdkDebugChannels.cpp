/*
 * Holds a bounded run of text lines for each channel, keyed by name in one static map. Register
 * and Write create a channel that is new, while Lines only looks it up. Callers get copies, so
 * later writes do not change what they hold.
 */
#include "src/publisher/console/SdkDebugChannels.h"

#include <map>

#include "engine/core/ResetRegistry.h"

namespace hairsalon {
namespace {

std::map<std::string, std::deque<std::string>>& channels() {
    static std::map<std::string, std::deque<std::string>> c;
    return c;
}

const bool kResetRegistered = engine::ResetRegistry::Register("SdkDebugChannels", [] { SdkDebugChannels::Reset(); });

}  // namespace

// Indexing the map adds an empty channel if there is none and keeps the lines of an existing one.
void SdkDebugChannels::Register(const std::string& channel) { channels()[channel]; }

void SdkDebugChannels::Write(const std::string& channel, const std::string& line) {
    std::deque<std::string>& lines = channels()[channel];
    lines.push_back(line);
    // Each call adds one line, so dropping one is enough to hold the limit.
    if (lines.size() > MAX_LINES) lines.pop_front();
}

std::vector<std::string> SdkDebugChannels::names() {
    std::vector<std::string> out;
    // The map is sorted, so names come in alphabetical order, not in order of registration.
    for (const auto& [name, lines] : channels()) out.push_back(name);
    return out;
}

std::vector<std::string> SdkDebugChannels::Lines(const std::string& channel) {
    auto it = channels().find(channel);
    if (it == channels().end()) return {};
    return {it->second.begin(), it->second.end()};
}

void SdkDebugChannels::Reset() { channels().clear(); }

}  // namespace hairsalon

/*
 * Listens to the engine's log from construction to destruction and keeps every line it is handed,
 * so that a test can act first and search afterwards.
 */
#pragma once
// LogCapture: the log lines written while it lives, for tests that check what was reported.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
            lines.push_back(line);
            if (level == engine::LogLevel::Warning) warnings.push_back(line);
        });
    }
    ~LogCapture() { engine::Log::RemoveListener(id_); }
    // The listener holds this object's address and the destructor removes its id, so a copy would
    // collect nothing and remove the same id again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Matches the whole line; HasStart is for lines whose end varies.
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    bool Has(const std::string& line) const { return Count(line) > 0; }
    bool HasStart(const std::string& prefix) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    }

    std::vector<std::string> lines;
    std::vector<std::string> warnings;

private:
    int id_ = 0;
};

}  // namespace testing_support

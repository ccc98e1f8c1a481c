/*
 * Sends each message to stderr if it reaches the print threshold, then to the listeners whatever
 * its level. The listener list and the threshold are function-local statics, built on first use,
 * so other static initialisers may log or register.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
    int id;
    Log::Listener fn;
};
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}
LogLevel& Threshold() {
    static LogLevel level = LogLevel::Info;
    return level;
}
int nextId = 1;
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    if (level >= Threshold()) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    // Copy so a listener may remove itself while being called.
    auto listeners = Listeners();
    // Walks the copy: a listener removed during this message still hears it, and one added hears
    // only later ones.
    for (auto& e : listeners) e.fn(level, text);
}

int Log::AddListener(Listener listener) {
    // The id is stored before nextId rises, so both uses see the same number.
    Listeners().push_back({nextId, std::move(listener)});
    return nextId++;
}

void Log::RemoveListener(int id) {
    auto& ls = Listeners();
    std::erase_if(ls, [id](const Entry& e) { return e.id == id; });
}

void Log::SetPrintLevel(LogLevel level) { Threshold() = level; }
LogLevel Log::PrintLevel() { return Threshold(); }

}  // namespace engine

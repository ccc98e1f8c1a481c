#pragma once
// Log: leveled messages with listeners. The console and tests listen; stderr
// gets every line at or above the threshold.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Returns an id for RemoveListener. Listeners hear every level.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lines below this level are not printed to stderr (listeners still hear them).
    static void SetPrintLevel(LogLevel level);
    static LogLevel PrintLevel();
};

}  // namespace engine

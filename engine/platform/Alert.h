#pragma once
// Alert: a message the player must see before a window run ends (a dialog with one button).
// Where no dialog can be shown the caller's own log line is all there is.
#include <string>

namespace engine {

class Alert {
public:
    // Blocks until the dialog is closed. False when it could not be shown.
    static bool Show(const std::string& title, const std::string& message);
};

}  // namespace engine

#pragma once
// Browser: opens a web address in the system's browser, outside the game. Only http and
// https addresses are opened, never through a shell, so an address from a configuration or
// a server cannot run anything. Headless runs and tests replace the opener.
#include <functional>
#include <string>

namespace engine {

class Browser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    // False (logged) when the address is refused or the browser could not be started.
    static bool OpenURL(const std::string& url);
    // An http or https address without spaces or control characters.
    static bool IsWebAddress(const std::string& url);
    // Replaces how addresses are opened; an empty opener restores the system's browser.
    static void SetOpener(Opener opener);
    // The addresses opened so far this run (tests, console).
    static int openedCount();
    static void Reset();
};

}  // namespace engine

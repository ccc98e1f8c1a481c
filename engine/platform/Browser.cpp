/*
 * Checks an address, then hands it to the replacement opener if one is set, or else to a child
 * process running xdg-open. Success means the opener accepted the address, not that a page
 * appeared. Children are not waited for when started; their ids stay in the shared state until a
 * later open or a reset collects them.
 */
#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

extern char** environ;

namespace engine {
namespace {

struct State {
    Browser::Opener opener;
    int opened = 0;
    std::vector<pid_t> launchers;  // reaped once they have handed the address over
};

State& state() {
    static State s;
    return s;
}

void ReapLaunchers() {
    // With WNOHANG, waitpid returns 0 while the child still runs, so that id stays; a finished
    // child, or an error, drops it.
    std::erase_if(state().launchers, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The desktop's opener, started without a shell: the address is one argument, as given.
bool OpenWithSystem(const std::string& url) {
    ReapLaunchers();
    const char* program = "xdg-open";
    // argv needs writable characters, hence the copy of the const address.
    std::string address = url;
    char* argv[] = {const_cast<char*>(program), address.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Log::Info("Browser: cannot start xdg-open for " + url);
        return false;
    }
    state().launchers.push_back(pid);
    return true;
}

}  // namespace

bool Browser::IsWebAddress(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    const size_t rest = url.find("//") + 2;
    if (rest >= url.size()) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool Browser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Info("Browser: not a web address, not opened: " + url.substr(0, 200));
        return false;
    }
    Log::Info("Browser: opening " + url);
    const bool ok = state().opener ? state().opener(url) : OpenWithSystem(url);
    if (ok) ++state().opened;
    return ok;
}

void Browser::SetOpener(Opener opener) { state().opener = std::move(opener); }
int Browser::openedCount() { return state().opened; }

void Browser::Reset() {
    ReapLaunchers();
    state().opener = nullptr;
    state().opened = 0;
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Browser", [] { Browser::Reset(); });
}  // namespace

}  // namespace engine

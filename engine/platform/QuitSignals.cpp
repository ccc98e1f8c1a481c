/*
 * Turns termination signals into a stored number that ordinary code polls, 0 meaning none has
 * arrived.
 */
#include "engine/platform/QuitSignals.h"

#include <signal.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

// A later signal overwrites an earlier one. Storing to a lock-free atomic is among the few things
// a handler may do.
extern "C" void OnQuitSignal(int number) { received.store(number); }

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // reads and writes in progress carry on
    for (int number : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(number, &action, nullptr);
}

bool QuitSignals::requested() { return received.load() != 0; }

int QuitSignals::signal() { return received.load(); }

void QuitSignals::Clear() { received.store(0); }

}  // namespace engine

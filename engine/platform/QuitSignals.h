#pragma once
// QuitSignals: the system's requests to end (SIGTERM at shutdown, SIGINT from a terminal,
// SIGHUP when the terminal or the session goes) become an ordinary quit, the same as
// closing the window, so the game saves before it ends. The frame loop asks requested()
// once a frame; the handler itself only records the signal.
namespace engine {

class QuitSignals {
public:
    // From now on these signals no longer end the process at once.
    static void Install();
    static bool requested();
    // The signal that asked, 0 for none.
    static int signal();
    // Forgets a request (tests).
    static void Clear();
};

}  // namespace engine

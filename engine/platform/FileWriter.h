#pragma once
// FileWriter: one background thread that runs file writes in the order they were queued, so
// that a save's disk flushes never hold a frame. A job owns everything it touches (its bytes,
// its paths) and no game state; its result comes back on the main thread, in Poll (every
// frame polls, before the services) or Wait.
#include <functional>
#include <string>

namespace engine {

class FileWriter {
public:
    // Returns "" when it succeeded, else what went wrong. Runs on the writer thread.
    using Job = std::function<std::string()>;
    // Runs on the main thread with the job's result.
    using Done = std::function<void(const std::string& error)>;

    static void Queue(Job job, Done done = {});
    // Runs the job on the calling thread once every queued job has finished: the same order
    // as Queue, for a caller that would wait anyway.
    static void RunNow(const Job& job, const Done& done = {});
    // Hands finished jobs' results to their Done callbacks (main thread).
    static void Poll();
    // Blocks until every queued job has finished, then Polls.
    static void Wait();
    // Jobs queued and not yet handed back.
    static int pending();
};

}  // namespace engine

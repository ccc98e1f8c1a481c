#include "engine/platform/FileWriter.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

struct Finished {
    FileWriter::Done done;
    std::string error;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable wake;      // the thread: a job arrived
    std::condition_variable finished;  // Wait: a job finished
    std::deque<std::pair<FileWriter::Job, FileWriter::Done>> queue;
    std::deque<Finished> results;
    int pending = 0;  // queued or running, not yet handed back
    int running = 0;  // queued or running
    pid_t owner = ::getpid();

    Writer() { std::thread([this] { Run(); }).detach(); }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return !queue.empty(); });
            auto [job, done] = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            std::string error = job();
            lock.lock();
            results.push_back({std::move(done), std::move(error)});
            --running;
            finished.notify_all();
        }
    }
};

// Never destroyed: the thread may still be parked when statics go at exit. A forked child
// has no writer thread, so it starts its own.
Writer& writer() {
    static Writer* w = new Writer();
    if (w->owner != ::getpid()) w = new Writer();
    return *w;
}

}  // namespace

void FileWriter::Queue(Job job, Done done) {
    Writer& w = writer();
    std::lock_guard lock(w.mutex);
    w.queue.emplace_back(std::move(job), std::move(done));
    ++w.pending;
    ++w.running;
    w.wake.notify_one();
}

void FileWriter::Poll() {
    Writer& w = writer();
    {
        // Most frames have nothing: return before making a deque (it allocates when made).
        std::lock_guard lock(w.mutex);
        if (w.results.empty()) return;
    }
    std::deque<Finished> results;
    {
        std::lock_guard lock(w.mutex);
        results.swap(w.results);
        w.pending -= static_cast<int>(results.size());
    }
    for (Finished& f : results) {
        if (f.done) f.done(f.error);
    }
}

void FileWriter::Wait() {
    Writer& w = writer();
    {
        std::unique_lock lock(w.mutex);
        w.finished.wait(lock, [&w] { return w.running == 0; });
    }
    Poll();
}

void FileWriter::RunNow(const Job& job, const Done& done) {
    Wait();
    std::string error = job();
    if (done) done(error);
}

int FileWriter::pending() {
    Writer& w = writer();
    std::lock_guard lock(w.mutex);
    return w.pending;
}

}  // namespace engine

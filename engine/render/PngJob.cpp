/*
 * Runs PNG encodings and decodings on a detached thread that starts on first use. Each factory
 * fills a job with its own input, and Start queues it for the worker, whose Run swaps the input
 * for the result. The worker's mutex guards the queue and the count of unfinished jobs, while a
 * job's own fields belong to the worker thread until done_ is set.
 */
#include "engine/render/PngJob.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/Texture.h"

namespace engine {

// One background thread running the jobs in order.
class PngWorker {
public:
    // Members are initialised before this body runs, so the new thread can lock the mutex at once.
    PngWorker() { std::thread([this] { Run(); }).detach(); }

    void Queue(std::shared_ptr<PngJob> job) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        ++pending_;
        wake_.notify_one();
    }

    int pending() {
        std::lock_guard lock(mutex_);
        return pending_;
    }

    void WaitAll() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return pending_ == 0; });
    }

    void WaitFor(const PngJob& job) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&job] { return job.done(); });
    }

    // Never destroyed: the thread may still be parked when statics go at exit. A forked child
    // has no worker thread, so it starts its own.
    static PngWorker& Get() {
        static PngWorker* w = new PngWorker();
        if (w->owner_ != ::getpid()) w = new PngWorker();
        return *w;
    }

private:
    // The lock is held except while a job works, so Queue and pending() never wait for an
    // encoding.
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            std::shared_ptr<PngJob> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job->Run();
            lock.lock();
            // Set under the mutex so that WaitFor cannot check done() and then miss the notify;
            // the release store publishes the results to threads that poll done() without locking.
            job->done_.store(true, std::memory_order_release);
            --pending_;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::shared_ptr<PngJob>> queue_;
    // Counts queued jobs plus the one running, so an empty queue alone does not mean idle.
    int pending_ = 0;
    pid_t owner_ = ::getpid();
};

std::shared_ptr<PngJob> PngJob::Start(std::shared_ptr<PngJob> job) {
    PngCodec::Prepare();  // on the calling (main) thread, before the worker uses SDL_image
    // The queue shares ownership, so the job finishes even if the caller drops its pointer.
    PngWorker::Get().Queue(job);
    return job;
}

std::shared_ptr<PngJob> PngJob::Encode(const Texture& texture, bool keepAlpha) {
    return Encode(PngPixels{texture.width(), texture.height(), texture.pixels()}, keepAlpha);
}

std::shared_ptr<PngJob> PngJob::Encode(PngPixels pixels, bool keepAlpha) {
    std::shared_ptr<PngJob> job(new PngJob());
    job->kind_ = Kind::Encode;
    job->keepAlpha_ = keepAlpha;
    job->pixels_ = std::move(pixels);
    return Start(std::move(job));
}

std::shared_ptr<PngJob> PngJob::Decode(std::span<const uint8_t> png, int maxWidth) {
    std::shared_ptr<PngJob> job(new PngJob());
    job->kind_ = Kind::Decode;
    job->maxWidth_ = maxWidth;
    job->png_.assign(png.begin(), png.end());
    return Start(std::move(job));
}

void PngJob::Run() {
    const auto start = std::chrono::steady_clock::now();
    if (kind_ == Kind::Encode) {
        png_ = PngCodec::Encode(pixels_.width, pixels_.height, pixels_.rgba, keepAlpha_, error_);
        // The input is no longer needed; an encoding's result is its bytes.
        pixels_ = {};
    } else {
        if (!PngCodec::Decode(png_, pixels_, error_)) {
            pixels_ = {};
        } else if (maxWidth_ > 0 && pixels_.width > maxWidth_) {
            // A 1920 x 1080 picture with maxWidth 320 gets 1080 * 320 / 1920 = 180 rows; a very
            // flat one would round down to 0, hence the minimum of 1.
            const int h = std::max(1, static_cast<int>(static_cast<int64_t>(pixels_.height) * maxWidth_ / pixels_.width));
            pixels_.rgba = Texture::ResizePixels(pixels_.rgba, pixels_.width, pixels_.height, maxWidth_, h);
            pixels_.width = maxWidth_;
            pixels_.height = h;
        }
        png_.clear();
        png_.shrink_to_fit();
    }
    workMicroseconds_ =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

void PngJob::Wait() const {
    if (!done()) PngWorker::Get().WaitFor(*this);
}

std::shared_ptr<Texture> PngJob::MakeTexture() const {
    // ok() includes done(), so the pixels are not read while the worker still writes them.
    if (!ok() || kind_ != Kind::Decode) return nullptr;
    return Texture::Create(pixels_.width, pixels_.height, pixels_.rgba);
}

int PngJob::pending() { return PngWorker::Get().pending(); }
void PngJob::WaitAll() { PngWorker::Get().WaitAll(); }

}  // namespace engine

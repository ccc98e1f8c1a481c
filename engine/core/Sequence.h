#pragma once
// Sequence: work that spans frames, written as a C++20 coroutine.
//
//   Sequence Fade(float duration) {
//       for (float t = 0; t < duration; t += Time::deltaTime()) { ...; co_await NextFrame{}; }
//   }
//   StartSequence(Fade(0.5f));
//
// A sequence runs at once up to its first wait. Waits:
//   NextFrame{}    resumes on the next frame, after Update
//   Seconds{t}     resumes once t seconds of frame time have passed
//   EndOfFrame{}   resumes after this frame's rendering
//   Until{pred}    resumes on the first later frame where pred() is true
//   co_await Other(...)   runs another sequence to its end, then continues
// A sequence belongs to the component that started it and stops with its node.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, EndOfFrame, Until };

class Sequence {
public:
    struct promise_type {
        // Wait state; meaningful on the innermost running sequence only.
        WaitKind wait = WaitKind::None;
        int64_t suspendFrame = 0;
        bool suspendedInEndOfFrame = false;
        double remaining = 0;
        std::function<bool()> until;

        promise_type* root = this;
        promise_type* leaf = this;  // read on the root: where to resume
        std::coroutine_handle<promise_type> continuation;
        bool done = false;  // on the root: the whole chain finished

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from per-size free lists, so sequences started every few frames
        // (fades, delays) stop touching the heap once the lists have warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.promise().done; }
    Handle handle() const { return handle_; }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // Awaiting a sequence runs it inside the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Identifies a started sequence; 0 is none.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine

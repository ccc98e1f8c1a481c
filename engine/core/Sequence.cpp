#include "engine/core/Sequence.h"

#include <array>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
void Suspend(Sequence::Handle h, WaitKind kind) {
    auto& p = h.promise();
    p.wait = kind;
    p.suspendFrame = Time::frameCount();
    p.suspendedInEndOfFrame = SequenceScheduler::inEndOfFrame();
    p.root->leaf = &p;
}
}  // namespace

namespace {
// Frames are rounded up to 64 bytes; bigger ones than the largest class use the heap as usual.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;
struct FreeFrame {
    FreeFrame* next;
};
// Sequences live on the game's main thread; a thread of its own keeps its own lists.
thread_local std::array<FreeFrame*, kFrameClasses> t_freeFrames{};

std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }
}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c < kFrameClasses && t_freeFrames[c]) {
        FreeFrame* f = t_freeFrames[c];
        t_freeFrames[c] = f->next;
        return f;
    }
    return ::operator new(c < kFrameClasses ? c * kFrameGrain : size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = t_freeFrames[c];
    t_freeFrames[c] = f;
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // Back to the awaiting sequence, which goes on at once.
        auto& parent = p.continuation.promise();
        parent.wait = WaitKind::None;
        p.root->leaf = &parent;
        p.done = true;
        return p.continuation;
    }
    p.done = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("Sequence failed");
    }
    // The whole chain ends; its frames are freed by their owner.
    root->done = true;
    continuation = {};
}

std::coroutine_handle<> Sequence::Awaiter::await_suspend(Handle parent) noexcept {
    auto& c = child.promise();
    c.root = parent.promise().root;
    c.continuation = parent;
    c.root->leaf = &c;
    c.wait = WaitKind::None;
    return child;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept { Suspend(h, WaitKind::NextFrame); }

void Seconds::await_suspend(Sequence::Handle h) const noexcept {
    Suspend(h, WaitKind::Seconds);
    h.promise().remaining = seconds;
}

void EndOfFrame::await_suspend(Sequence::Handle h) const noexcept { Suspend(h, WaitKind::EndOfFrame); }

void Until::await_suspend(Sequence::Handle h) noexcept {
    Suspend(h, WaitKind::Until);
    h.promise().until = std::move(predicate);
}

}  // namespace engine

/*
 * Keeps started coroutines in one list and resumes them in two passes, one for next-frame, timed
 * and conditional waits and one for end-of-frame waits. Start runs a sequence at once up to its
 * first wait; later a pass reads the wait from the leaf promise and hands the entry's index to
 * Resume. Stopping marks an entry and frees its coroutine unless it is executing, and Compact
 * erases marked entries after the pass, so indices hold while it walks.
 */
#include "engine/core/SequenceScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Time comparisons forgive float drift: 60 frames of 1/60 s make one second.
constexpr double kTimeEpsilon = 1e-6;

// The wait state and the point to resume belong to the coroutine that the outer promise's leaf
// points at, which need not be the outer one.
Sequence::Handle LeafOf(const Sequence& s) {
    auto* leaf = s.handle().promise().leaf;
    return Sequence::Handle::from_promise(*leaf);
}
}  // namespace

std::vector<SequenceScheduler::Entry>& SequenceScheduler::entries() {
    static std::vector<Entry> list;
    return list;
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    if (!sequence.valid()) return {};
    auto& list = entries();
    // Ids count up from 1 and Clear does not rewind them, so an old handle cannot match a later
    // sequence.
    uint64_t id = nextId_++;
    list.push_back(Entry{id, owner, std::move(sequence)});
    // Counted before the first run, because Resume counts down again if the sequence finishes
    // without waiting.
    if (owner) ++owner->sequenceCount_;
    Resume(list.size() - 1);
    return {id};
}

void SequenceScheduler::Resume(size_t index) {
    auto& list = entries();
    list[index].running = true;
    Sequence::Handle leaf = LeafOf(list[index].sequence);
    // Cleared before resuming: the wait the sequence asks for next is set while it runs, and
    // clearing afterwards would wipe it.
    leaf.promise().wait = WaitKind::None;
    leaf.resume();
    // The list may have grown while the sequence ran.
    Entry& e = list[index];
    e.running = false;
    if (e.sequence.done() || e.stopped) {
        // Stop and StopAll have already adjusted the count for a stopped entry, so it goes down
        // here only when the sequence ended by itself.
        if (!e.stopped && e.owner) --e.owner->sequenceCount_;
        e.stopped = true;
        e.sequence.Reset();
        needsCompact_ = true;
    }
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    if (!handle) return;
    for (auto& e : entries()) {
        if (e.id != handle.id || e.stopped) continue;
        e.stopped = true;
        if (e.owner) --e.owner->sequenceCount_;
        // A sequence that stops itself is freed once it suspends.
        if (!e.running) e.sequence.Reset();
        needsCompact_ = true;
        return;
    }
}

void SequenceScheduler::StopAll(Component* owner) {
    if (!owner || owner->sequenceCount_ == 0) return;
    for (auto& e : entries()) {
        if (e.owner != owner || e.stopped) continue;
        e.stopped = true;
        if (!e.running) e.sequence.Reset();
        e.owner = nullptr;
        needsCompact_ = true;
    }
    owner->sequenceCount_ = 0;
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) {
    if (!handle) return false;
    for (auto& e : entries())
        if (e.id == handle.id) return !e.stopped;
    return false;
}

void SequenceScheduler::ResumeFrameWaits() {
    auto& list = entries();
    const int64_t frame = Time::frameCount();
    const double dt = Time::deltaTime();
    // Sequences started during this pass wait for their own next frame.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (list[i].stopped || list[i].running) continue;
        auto& p = LeafOf(list[i].sequence).promise();
        // A wait made in this frame is not counted down yet. With remaining at 0.05, suspendFrame
        // 10 and frames of 1/60 s, frames 11, 12 and 13 each subtract dt and the sequence resumes
        // in 13.
        if (p.suspendFrame >= frame) continue;
        bool ready = false;
        switch (p.wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Seconds:
                p.remaining -= dt;
                ready = p.remaining <= kTimeEpsilon;
                break;
            case WaitKind::Until: ready = !p.until || p.until(); break;
            default: break;
        }
        if (ready) Resume(i);
    }
    Compact();
}

void SequenceScheduler::ResumeEndOfFrame() {
    auto& list = entries();
    const int64_t frame = Time::frameCount();
    inEndOfFrame_ = true;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (list[i].stopped || list[i].running) continue;
        auto& p = LeafOf(list[i].sequence).promise();
        // Waits made earlier in the same frame pass both tests, so they resume at the end of that
        // very frame.
        if (p.wait != WaitKind::EndOfFrame) continue;
        // A wait made during this pass belongs to the next frame's end.
        if (p.suspendFrame == frame && p.suspendedInEndOfFrame) continue;
        Resume(i);
    }
    inEndOfFrame_ = false;
    Compact();
}

void SequenceScheduler::Compact() {
    if (!needsCompact_) return;
    auto& list = entries();
    // A stopped entry that is still executing stays; Resume sets needsCompact_ again once it
    // suspends.
    std::erase_if(list, [](const Entry& e) { return e.stopped && !e.running; });
    needsCompact_ = false;
}

int SequenceScheduler::runningCount() {
    int n = 0;
    for (auto& e : entries()) n += e.stopped ? 0 : 1;
    return n;
}

void SequenceScheduler::Clear() {
    auto& list = entries();
    for (auto& e : list) {
        // A stopped entry waiting for Compact may name an owner that is already destroyed.
        if (e.owner && !e.stopped) e.owner->sequenceCount_ = 0;
        e.stopped = true;
    }
    list.clear();
    needsCompact_ = false;
}

namespace {
const bool kResetRegistered = ResetRegistry::Register("Sequences", [] { SequenceScheduler::Clear(); });
}  // namespace

}  // namespace engine

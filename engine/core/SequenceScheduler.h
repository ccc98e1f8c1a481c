#pragma once
// SequenceScheduler: owns every running sequence and resumes each one at the
// moment its wait asks for. Driven by the frame loop.
#include <cstdint>
#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;

class SequenceScheduler {
public:
    static SequenceHandle Start(Component* owner, Sequence sequence);
    static void Stop(SequenceHandle handle);
    static void StopAll(Component* owner);
    static bool IsRunning(SequenceHandle handle);

    // Frame loop: after Update, resume what waits for the next frame, for time
    // or for a condition; after rendering, resume what waits for the frame's end.
    static void ResumeFrameWaits();
    static void ResumeEndOfFrame();

    static int runningCount();
    // True while end-of-frame waits are being resumed.
    static bool inEndOfFrame() { return inEndOfFrame_; }
    static void Clear();

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Sequence sequence;
        bool running = false;
        bool stopped = false;
    };
    static void Resume(size_t index);
    static void Compact();
    static std::vector<Entry>& entries();
    static inline uint64_t nextId_ = 1;
    static inline bool inEndOfFrame_ = false;
    static inline bool needsCompact_ = false;
};

}  // namespace engine

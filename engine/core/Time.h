#pragma once
// Time: one frame time for everyone. Game code never reads the system clock.
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds since the previous frame (headless: exactly 1/60 unless set).
    static float deltaTime() { return delta_; }
    // Seconds of game time since the start of the run (sum of frame times).
    static double time() { return time_; }
    // Number of frames begun since the start of the run.
    static int64_t frameCount() { return frame_; }
    // The physics step, in seconds.
    static constexpr float fixedDeltaTime() { return 0.02f; }

    // Called by the frame loop (and by tests that drive frames by hand).
    static void BeginFrame(float dt) {
        delta_ = dt;
        time_ += dt;
        ++frame_;
    }
    static void Reset() {
        delta_ = 1.0f / 60.0f;
        time_ = 0;
        frame_ = 0;
    }

private:
    static inline float delta_ = 1.0f / 60.0f;
    static inline double time_ = 0;
    static inline int64_t frame_ = 0;
};

}  // namespace engine

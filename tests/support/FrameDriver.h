#pragma once
// Drives frames through the frame loop's own stages, without a window or renderer,
// so engine promises can be pinned in isolation.
#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"

namespace testing_support {

inline void StepFrame(float dt = 1.0f / 60.0f) {
    engine::Time::BeginFrame(dt);
    engine::App::StepWorld(dt);
    engine::Audio::Update();
    engine::App::EndFrame();
}

inline void StepFrames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) StepFrame(dt);
}

// Fresh scenes, clock, input and sequences for every test.
inline void ResetEngine() {
    engine::SceneManager::Reset();
    engine::Physics2D::Reset();
    engine::SequenceScheduler::Clear();
    engine::Input::Reset();
    engine::Time::Reset();
}

}  // namespace testing_support

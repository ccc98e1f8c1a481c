#pragma once
// Drives frames through the executable's own stage list (every stage but the drawing,
// which needs an app's renderer), with the publisher services installed as the
// executable installs them (in the publisher's and the game's suites; the engine's suites
// link the engine alone), and resets every static subsystem between tests.
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#ifdef HAIRSALON_PUBLISHER_SERVICES
#include "src/publisher/PublisherServices.h"
#endif

namespace testing_support {

inline void StepFrame(float dt = 1.0f / 60.0f) {
#ifdef HAIRSALON_PUBLISHER_SERVICES
    hairsalon::InstallPublisherServices();
#endif
    engine::App::RunFrame(dt);
}

inline void StepFrames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) StepFrame(dt);
}

// What a new process has: every registered static subsystem forgets its state.
inline void ResetEngine() { engine::ResetRegistry::ResetAll(); }

}  // namespace testing_support

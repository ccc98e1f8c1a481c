#pragma once
// Frames as the frame loop drives them, and the engine and the audio output
// reset between tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/FrameDriver.h"

namespace audio_testing {

constexpr float kFrame = 1.0f / 60.0f;

using testing_support::StepFrame;
using testing_support::StepFrames;

// A clip of `seconds` at the output rate holding a constant level, so a mix reads back exactly.
inline std::shared_ptr<engine::AudioClip> ConstantClip(const std::string& name, double seconds, float level = 0.5f) {
    const auto frames = static_cast<size_t>(std::lround(seconds * engine::AudioClip::kSampleRate));
    return engine::AudioClip::Create(name, std::vector<float>(frames, level));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        testing_support::ResetEngine();
        engine::Random::Seed(7);
        engine::Audio::Update();  // hands over an empty output
    }
};

}  // namespace audio_testing

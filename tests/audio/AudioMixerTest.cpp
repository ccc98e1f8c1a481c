/*
 * Checks how the mixer's group gains move between snapshots, how they combine into an output
 * volume, and how the device opens and closes. Transitions advance with the stepped frames, and
 * the fixture resets the engine around each test so that gains and snapshots do not carry over.
 */
#include <gtest/gtest.h>

#include "audio/AudioFrames.h"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::StepFrame;
using audio_testing::StepFrames;

using AudioMixerTest = AudioTest;

TEST_F(AudioMixerTest, SnapshotTransitionFollowsFrameTime) {
    AudioMixer& m = Audio::mixer();
    m.AddSnapshot({"Default", {{"Music", 1.0f}, {"Effects", 1.0f}}});
    m.AddSnapshot({"VolumeDown", {{"Music", 0.2f}}});
    m.SetGroupVolume("Effects", 0.7f);

    // The current name changes at once, while the gains take 30 frames: after 15, Music is 1 +
    // (0.2 - 1) * 0.5 = 0.6.
    ASSERT_TRUE(m.TransitionTo("VolumeDown", 0.5f));
    EXPECT_EQ(m.currentSnapshot(), "VolumeDown");
    StepFrames(15);
    EXPECT_NEAR(m.GroupVolume("Music"), 0.6f, 1e-5);
    EXPECT_NEAR(m.GroupVolume("Effects"), 0.7f, 1e-6);  // not named by the snapshot
    StepFrames(15);
    EXPECT_NEAR(m.GroupVolume("Music"), 0.2f, 1e-6);
    EXPECT_FALSE(m.transitioning());

    // A switch half-way starts from where the gains are.
    m.TransitionTo("Default", 1.0f);
    // Halfway back to 1, Effects has risen from 0.7 to 0.85.
    StepFrames(30);
    // A zero duration applies the gains inside the call, with no frame needed.
    m.TransitionTo("VolumeDown", 0.0f);
    EXPECT_NEAR(m.GroupVolume("Music"), 0.2f, 1e-6);
    EXPECT_NEAR(m.GroupVolume("Effects"), 0.85f, 1e-6);  // left half-way by the interrupted switch
}

TEST_F(AudioMixerTest, UnknownNamesChangeNothing) {
    AudioMixer& m = Audio::mixer();
    EXPECT_FALSE(m.TransitionTo("Nowhere", 1.0f));
    EXPECT_TRUE(m.currentSnapshot().empty());
    // A group that does not exist is heard at the Master volume alone.
    EXPECT_EQ(m.OutputVolume("NoSuchGroup"), 1.0f);
    m.SetGroupVolume("Master", 0.5f);
    EXPECT_EQ(m.OutputVolume("NoSuchGroup"), 0.5f);
    EXPECT_EQ(m.OutputVolume(""), 0.5f);
}

TEST_F(AudioMixerTest, GlobalVolumeIsClamped) {
    Audio::SetGlobalVolume(3.0f);
    EXPECT_EQ(Audio::globalVolume(), 1.0f);
    Audio::SetGlobalVolume(-1.0f);
    EXPECT_EQ(Audio::globalVolume(), 0.0f);
}

TEST_F(AudioMixerTest, DummyDeviceOpensAndCloses) {
    // CI sets SDL's dummy driver; a machine without any driver runs silent instead.
    const bool opened = Audio::Init(true);
    EXPECT_EQ(opened, Audio::hasDevice());
    Audio::Shutdown();
    EXPECT_FALSE(Audio::hasDevice());
    EXPECT_TRUE(Audio::Init(false));
    EXPECT_FALSE(Audio::hasDevice());
}

/*
 * Follows audio sources through play, pause, loop and stop, then reads the mixed samples to check
 * what is actually heard. Sources keep their own position, which advances with the stepped frames,
 * and a frame carries their state to the output before the tests mix. Clips hold one constant
 * level, so a mixed sample equals that level times the gains, and overlapping sounds simply add
 * up. Clip lengths are chosen to end on whole frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioFrames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

using namespace engine;
using audio_testing::AudioTest;
using audio_testing::ConstantClip;
using audio_testing::StepFrame;
using audio_testing::StepFrames;

namespace {

// Puts the source on a new node of its own. The returned pointer is not the caller's to delete:
// the source goes with its node. A null clip is accepted, which the bad input test uses.
AudioSource* MakeSource(const char* name, std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto* s = Node::Create(name)->AddComponent<AudioSource>();
    s->SetClip(std::move(clip));
    s->SetLoop(loop);
    return s;
}

// The first frames of output, left channel.
std::vector<float> MixLeft(int frames) {
    // The output is interleaved stereo, two floats per frame, so the left channel sits at the even
    // indices.
    std::vector<float> buf(static_cast<size_t>(frames) * 2);
    Audio::Mix(buf.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(buf[static_cast<size_t>(2 * i)]);
    return left;
}

}  // namespace

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, HalfSecondClipStopsOnFrameThirty) {
    AudioSource* s = MakeSource("Snip", ConstantClip("snip", 0.5));
    s->Play();
    StepFrames(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29.0 / 60.0, 1e-5);
    // Frame 30 completes the 0.5 s. The source then stops by itself and its position returns to 0
    // instead of staying at the end.
    StepFrame();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0);
}

TEST_F(AudioSourceTest, LoopWrapsAndTurningLoopOffEndsTheCurrentPass) {
    AudioSource* s = MakeSource("Loop", ConstantClip("loop", 0.5), true);
    s->Play();
    // 45 frames are 0.75 s, one full pass and half of the second, so the position wraps to 0.25.
    StepFrames(45);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25, 1e-5);
    s->SetLoop(false);
    // The running pass has 15 frames left. Turning the loop off does not cut it short: it plays
    // through 14 more and ends on the next.
    StepFrames(14);
    EXPECT_TRUE(s->isPlaying());
    StepFrame();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndPauseHoldsThePosition) {
    AudioSource* s = MakeSource("Tune", ConstantClip("tune", 1.0));
    s->Play();
    StepFrames(30);
    // Calling Play on a source that is already playing starts over from 0 and does not continue
    // from 0.5 s.
    s->Play();
    EXPECT_EQ(s->time(), 0.0);
    StepFrames(6);
    s->Pause();
    // The position stays at the 6 frames played, 0.1 s, however long the pause lasts.
    StepFrames(60);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1, 1e-5);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    auto shot = ConstantClip("pop", 0.25);
    AudioSource* s = MakeSource("Pop", ConstantClip("long", 1.0));
    s->Play();
    s->PlayOneShot(shot);
    StepFrames(6);
    // Started at frame 6, this shot lasts until frame 21, while the first ends at frame 15.
    s->PlayOneShot(shot, 0.5f);
    EXPECT_EQ(s->oneShotCount(), 2);
    StepFrames(9);  // the first shot ends after 15 frames
    EXPECT_EQ(s->oneShotCount(), 1);
    StepFrames(6);
    EXPECT_EQ(s->oneShotCount(), 0);
    EXPECT_TRUE(s->isPlaying());  // the clip itself goes on
    s->PlayOneShot(shot);
    // Stop ends the clip and the one-shots together, and at once: no frame is stepped before the
    // checks.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, BadInputNeverPlays) {
    AudioSource* none = MakeSource("NoClip", nullptr);
    none->Play();
    none->PlayOneShot(nullptr);
    AudioSource* off = MakeSource("Off", ConstantClip("off", 1.0));
    off->SetEnabled(false);
    off->Play();
    StepFrame();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_FALSE(off->isPlaying());
    // A clip without samples is refused with null, so callers have to check the result.
    EXPECT_EQ(AudioClip::Create("empty", {}), nullptr);
    EXPECT_EQ(AudioClip::Create("three", {0, 0, 0}, 3), nullptr);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStops) {
    AudioSource* s = MakeSource("Gone", ConstantClip("gone", 1.0), true);
    s->Play();
    // Deactivating the node stops playback immediately, without waiting for a frame. The test
    // calls Play again after reactivating it.
    s->node().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->node().SetActive(true);
    s->Play();
    StepFrame();
    EXPECT_EQ(Audio::voiceCount(), 1);
    DestroyImmediate(&s->node());
    // The output's voice count is read after a frame, once the destroyed source has been dropped
    // from it.
    StepFrame();
    EXPECT_EQ(Audio::voiceCount(), 0);
}

TEST_F(AudioSourceTest, OutputGainIsVolumeTimesGroupTimesGlobal) {
    struct Case {
        float volume, music, master, global, expected;
    };
    // Expected is the clip level of 0.5 times all four factors; the third row gives 0.5 * 0.5 *
    // 0.5 = 0.125.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 0.5f},
        {0.5f, 1.0f, 1.0f, 1.0f, 0.25f},
        {1.0f, 0.5f, 0.5f, 1.0f, 0.125f},
        {1.0f, 1.0f, 1.0f, 0.0f, 0.0f},  // global volume 0 mutes
    };
    AudioSource* s = MakeSource("Music", ConstantClip("music", 1.0, 0.5f), true);
    s->SetOutputGroup("Music");
    s->Play();
    for (const Case& c : cases) {
        s->SetVolume(c.volume);
        Audio::mixer().SetGroupVolume("Music", c.music);
        Audio::mixer().SetGroupVolume("Master", c.master);
        Audio::SetGlobalVolume(c.global);
        // The new gains are set on the source and the mixer; the frame brings them to the output
        // before it is mixed.
        StepFrame();
        for (float v : MixLeft(64)) ASSERT_NEAR(v, c.expected, 1e-6) << c.volume << " " << c.music << " " << c.global;
    }
}

TEST_F(AudioSourceTest, OutputMixesOverlappingSoundsAndEndsANonLoopingOne) {
    AudioSource* a = MakeSource("A", ConstantClip("a", 1.0, 0.25f));
    a->Play();
    // The clip and its one-shot sound together: 0.25 + 0.5 = 0.75.
    a->PlayOneShot(ConstantClip("b", 1.0, 0.5f));
    StepFrame();
    EXPECT_NEAR(MixLeft(16)[0], 0.75f, 1e-6);

    // The output takes over from the source's position and ends a non-looping clip itself.
    a->Stop();
    StepFrame();
    AudioSource* second = MakeSource("Second", ConstantClip("second", 1.0, 0.5f));
    second->Play();
    StepFrame();  // 735 frames (1/60 s) already counted
    // One whole second is requested, but the clip has 735 frames fewer left. The last audible
    // index is therefore kOutputRate - 736, and silence begins right after it.
    std::vector<float> out = MixLeft(Audio::kOutputRate);
    EXPECT_NEAR(out[0], 0.5f, 1e-6);
    EXPECT_NEAR(out[Audio::kOutputRate - 736], 0.5f, 1e-6);
    EXPECT_EQ(out[Audio::kOutputRate - 735], 0.0f);
}

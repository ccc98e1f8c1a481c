/*
 * Drives the sounds controller over a small hand-built scene and checks what its audio sources do
 * frame by frame. A test first adds sources under the parent nodes, then makes the controller,
 * which reads them into a table by name, then calls it by name and steps frames of 1/60 s. Sources
 * added after the controller are unknown to it until Initialize runs again. Character sounds join
 * later, in Start, so those tests set sceneIsHairstyling first and step one frame. Pause and scene
 * flags are static and shared by the tests, so the fixture resets them on both sides.
 */
#include "src/presentation/SoundsController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "audio/AudioFrames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "src/salon/state/GameManager.h"

using namespace engine;
using audio_testing::ConstantClip;
using audio_testing::StepFrame;
using audio_testing::StepFrames;
using hairsalon::GameManager;
using hairsalon::SoundsController;

namespace {

// Fixture with a root node for the sound parents, a helper that adds a source and one that builds
// the controller. Clips are constant signals of a chosen length, which makes their ends fall on
// predictable frames.
class SoundsControllerTest : public audio_testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        GameManager::pauseExecution = false;
        GameManager::sceneIsHairstyling = false;
        root = Node::Create("SoundsRoot");
        // There is no node for tool pickups, and MakeController leaves that parent unset, so these
        // tests also run the controller with one parent missing.
        for (const char* n : {"PreLoops", "PostLoops", "ToolInActions", "SoundTracks", "UI", "Other"})
            Node::Create(n, root);
    }
    void TearDown() override {
        GameManager::pauseExecution = false;
        GameManager::sceneIsHairstyling = false;
        AudioTest::TearDown();
    }

    // Adds a source with a clip of the given length. A plain parent name is looked up under root;
    // a leading slash means a search of the whole scene for the rest, so "/Sounds" finds the node
    // called Sounds that a test has put under a character.
    AudioSource* Sound(const char* parent, const std::string& name, double seconds = 0.5, bool loop = false) {
        Node* p = parent[0] == '/' ? Node::Find(parent + 1) : root->FindChild(parent);
        auto* s = Node::Create(name, p)->AddComponent<AudioSource>();
        s->SetClip(ConstantClip(name, seconds));
        s->SetLoop(loop);
        return s;
    }

    // Call this after adding the sounds. The parents are set inside the batch and the controller
    // collects when the batch closes at the return, so a source created later is missing from the
    // table.
    SoundsController* MakeController() {
        World::Batch batch;
        auto* c = Node::Create("SoundsController")->AddComponent<SoundsController>();
        c->preLoopsSoundsParent = root->FindChild("PreLoops");
        c->postLoopsSoundsParent = root->FindChild("PostLoops");
        c->toolInActionsSoundsParent = root->FindChild("ToolInActions");
        c->soundTracksParent = root->FindChild("SoundTracks");
        c->uiSoundsParent = root->FindChild("UI");
        c->otherSoundsParent = root->FindChild("Other");
        return c;
    }

    // Made anew by SetUp and owned by the scene, so the pointer is good for one test.
    Node* root = nullptr;
};

}  // namespace

TEST_F(SoundsControllerTest, PlayOnceVolumeAndPauseRules) {
    struct Case {
        float volume;
        bool paused, doNotPause;
        bool plays;
        float volumeAfter;
    };
    // Below 0.1 a volume counts as left over from a fade and goes back to 1; from 0.1 up it is
    // kept. A refused call leaves the volume alone as well, as the row with 0.6 in a pause shows.
    const Case cases[] = {
        {0.0f, false, false, true, 1.0f},    // left silent by a fade-out: raised
        {0.05f, false, false, true, 1.0f},
        {0.1f, false, false, true, 0.1f},    // 0.1 or more is kept
        {0.6f, false, false, true, 0.6f},
        {0.6f, true, false, false, 0.6f},    // silent in a pause
        {0.0f, true, true, true, 1.0f},      // unless asked not to pause
    };
    AudioSource* s = Sound("UI", "GeneralClick");
    SoundsController* c = MakeController();
    for (const Case& k : cases) {
        // Without the stop, a source still playing from the row before would hide a refused start.
        s->Stop();
        s->SetVolume(k.volume);
        GameManager::pauseExecution = k.paused;
        c->PlayOnce("GeneralClick", k.doNotPause);
        EXPECT_EQ(s->isPlaying(), k.plays) << k.volume << " paused " << k.paused;
        EXPECT_FLOAT_EQ(s->volume(), k.volumeAfter) << k.volume << " paused " << k.paused;
    }
    // Already playing: it goes on and is not restarted.
    GameManager::pauseExecution = false;
    // The last row left the sound playing. After 6 frames it stands about 0.1 s into its 0.5 s
    // clip, and a restart would put the time back to 0.
    StepFrames(6);
    c->PlayOnce("GeneralClick");
    EXPECT_GT(s->time(), 0.0);
}

TEST_F(SoundsControllerTest, OneShotAndRandomIgnoreThePause) {
    AudioSource* click = Sound("UI", "GeneralClick");
    AudioSource* brush = Sound("ToolInActions", "BrushInAction");
    SoundsController* c = MakeController();
    GameManager::pauseExecution = true;
    click->SetVolume(0.3f);
    // Unlike PlayOnce, a one-shot raises the volume to 1 even from 0.3, and a second one overlaps
    // the first instead of being dropped, hence the count of 2.
    c->PlayOneShot("GeneralClick");
    c->PlayOneShot("GeneralClick");
    EXPECT_EQ(click->oneShotCount(), 2);
    EXPECT_EQ(click->volume(), 1.0f);
    brush->SetVolume(0.2f);
    // One source fits the prefix, so the random choice has a fixed result here.
    c->PlayRandom("Brush");
    EXPECT_TRUE(brush->isPlaying());
    EXPECT_EQ(brush->volume(), 1.0f);
}

TEST_F(SoundsControllerTest, PlayRandomPicksOnlyByPrefix) {
    for (const char* n : {"BrushInAction", "BrushInAction2", "BrushInAction3", "ScissorsInAction"})
        Sound("ToolInActions", n);
    SoundsController* c = MakeController();
    std::set<std::string> heard;
    // If the three candidates are equally likely, the chance that 60 draws miss a given one is
    // (2/3)^60, about 3 in 10^11, so a failure points to the selection and not to bad luck.
    for (int i = 0; i < 60; ++i) {
        c->PlayRandom("BrushIn");
        // ScissorsInAction is checked too, so that a pick outside the prefix would show up in the
        // set.
        for (const char* n : {"BrushInAction", "BrushInAction2", "BrushInAction3", "ScissorsInAction"})
            if (c->GetAudioSource(n)->isPlaying()) heard.insert(n);
        // Silences the table between draws; otherwise a source from an earlier draw would be
        // counted again.
        for (auto& [n, s] : c->allSounds()) s->Stop();
    }
    EXPECT_EQ(heard, (std::set<std::string>{"BrushInAction", "BrushInAction2", "BrushInAction3"}));
    c->PlayRandom("Nothing");  // no candidates: nothing happens
}

TEST_F(SoundsControllerTest, DryerAndShowerGiveWayToTheCharacter) {
    GameManager::sceneIsHairstyling = true;
    AudioSource* dryer = Sound("ToolInActions", "HairDryerInAction", 1.0, true);
    AudioSource* shower = Sound("ToolInActions", "ShowerInAction", 1.0, true);
    AudioSource* brush = Sound("ToolInActions", "BrushInAction");
    Node* character = Node::Create("Abby");
    // The character's sources hang under a child called Sounds, which is the node the "/Sounds"
    // lookup below finds.
    Node::Create("Sounds", character);
    AudioSource* voice = Sound("/Sounds", "Brush_01");
    SoundsController* c = MakeController();
    StepFrame();  // Start collects the character's sounds
    ASSERT_EQ(c->characterSounds().size(), 1u);

    // While a character sound plays, requests for the dryer and shower loops are refused, but the
    // brush still starts. The refusal is not remembered: the dryer needs a new request once the
    // voice has stopped.
    voice->Play();
    c->PlayRandom("HairDryer");
    c->PlayRandom("Shower");
    c->PlayRandom("BrushIn");
    EXPECT_FALSE(dryer->isPlaying());
    EXPECT_FALSE(shower->isPlaying());
    EXPECT_TRUE(brush->isPlaying());

    voice->Stop();
    c->PlayRandom("HairDryer");
    EXPECT_TRUE(dryer->isPlaying());
}

TEST_F(SoundsControllerTest, PreLoopHandsOverToTheLoopByFrameTime) {
    AudioSource* pre = Sound("PreLoops", "ShowerInActionPreLoop", 0.5);
    AudioSource* loop = Sound("ToolInActions", "ShowerInAction", 1.0, true);
    SoundsController* c = MakeController();
    // The low volume stands for what an earlier fade may leave behind. The call puts the loop back
    // to 1 straight away, before it starts to play.
    loop->SetVolume(0.2f);
    c->PlayWithPreLoop("ShowerInAction");
    EXPECT_TRUE(pre->isPlaying());
    EXPECT_EQ(loop->volume(), 1.0f);
    // 30 frames are exactly the 0.5 s of the pre-loop. The controller has already had its turn in
    // that frame when the clip ends, so it notices on the next one and the loop starts on frame
    // 31.
    StepFrames(30);  // the pre-loop ends in this frame's audio step
    EXPECT_FALSE(pre->isPlaying());
    EXPECT_FALSE(loop->isPlaying());
    StepFrame();
    EXPECT_TRUE(loop->isPlaying());

    // In a pause, or without the partner, nothing starts.
    loop->Stop();
    GameManager::pauseExecution = true;
    c->PlayWithPreLoop("ShowerInAction");
    EXPECT_FALSE(pre->isPlaying());
    GameManager::pauseExecution = false;
    AudioSource* alone = Sound("ToolInActions", "Lonely", 1.0, true);
    c->PlayWithPreLoop("Lonely");
    EXPECT_FALSE(alone->isPlaying());
}

TEST_F(SoundsControllerTest, PostLoopEndsTheLoopAtOnceOrAfterItsPass) {
    AudioSource* loop = Sound("ToolInActions", "HairDryerInAction", 0.5, true);
    AudioSource* post = Sound("PostLoops", "HairDryerInActionPostLoop", 0.5);
    SoundsController* c = MakeController();

    loop->Play();
    StepFrames(6);
    // Immediate: the loop is cut and the post-loop starts within the same call, with no frame
    // stepped. The source keeps its loop flag for the next use.
    c->StopWithPostLoop("HairDryerInAction", true);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(loop->loop());
    EXPECT_TRUE(post->isPlaying());

    post->Stop();
    loop->Play();
    StepFrames(6);  // 0.1 s into a 0.5 s pass
    // Not immediate: clearing the loop flag lets the current pass play out. The pass has 30
    // frames, 6 are gone, and after 23 more it is still sounding at frame 29. Frame 30 ends it,
    // and frame 31 starts the post-loop and restores the flag.
    c->StopWithPostLoop("HairDryerInAction", false);
    EXPECT_FALSE(loop->loop());
    StepFrames(23);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(post->isPlaying());
    StepFrame();  // the pass ends here
    EXPECT_FALSE(loop->isPlaying());
    StepFrame();  // and the post-loop follows on the next frame
    EXPECT_TRUE(post->isPlaying());
    EXPECT_TRUE(loop->loop());
}

// A tap shorter than the pre-loop: the release ends the sound, and the loop never starts after it.
TEST_F(SoundsControllerTest, ATapShorterThanThePreLoopLeavesNoLoopBehind) {
    // Both ways of stopping must give the same outcome here, because the loop itself has not
    // started when the release comes.
    for (bool immediate : {true, false}) {
        AudioSource* pre = Sound("PreLoops", "HairDryerInActionPreLoop", 0.5);
        AudioSource* loop = Sound("ToolInActions", "HairDryerInAction", 1.0, true);
        AudioSource* post = Sound("PostLoops", "HairDryerInActionPostLoop", 0.5);
        SoundsController* c = MakeController();
        c->PlayWithPreLoop("HairDryerInAction");
        StepFrames(6);  // 0.1 s of a 0.5 s pre-loop
        c->StopWithPostLoop("HairDryerInAction", immediate);
        bool loopHeard = false, postHeard = false, preAndPostTogether = false;
        // Two seconds outlast the rest of the pre-loop and the whole post-loop together, so a loop
        // that started late would be caught. The states are gathered per frame because a sound
        // could begin and end between two checks.
        for (int frame = 0; frame < 120; ++frame) {
            StepFrame();
            loopHeard |= loop->isPlaying();
            postHeard |= post->isPlaying();
            preAndPostTogether |= pre->isPlaying() && post->isPlaying();
        }
        EXPECT_FALSE(loopHeard) << "immediate " << immediate;
        EXPECT_TRUE(postHeard) << "immediate " << immediate;
        EXPECT_FALSE(preAndPostTogether) << "immediate " << immediate;
        // A cleared flag would make the loop play one pass and fall silent at the next touch.
        EXPECT_TRUE(loop->loop());
        // The next touch plays the whole sequence again.
        post->Stop();
        c->PlayWithPreLoop("HairDryerInAction");
        // 30 frames of pre-loop, one for the hand-over and one to spare.
        StepFrames(32);
        EXPECT_TRUE(loop->isPlaying());
        // A second set of sources with the same names in this scene would end the controller's
        // collection early, and the first controller would still hold the instance. The SetUp
        // after it leaves a valid scene for the framework's own TearDown.
        TearDown();  // a fresh scene for the other case
        SetUp();
    }
}

// The grower's loop fades out while the finger is up (the controller asks every frame); a second
// touch within the fade brings it back, and it keeps sounding for as long as the finger is down.
TEST_F(SoundsControllerTest, ASecondTouchDuringTheFadeOutKeepsItsLoop) {
    AudioSource* pre = Sound("PreLoops", "HairGrowerInActionPreLoop", 0.1);
    AudioSource* loop = Sound("ToolInActions", "HairGrowerInAction", 1.0, true);
    SoundsController* c = MakeController();
    c->PlayWithPreLoop("HairGrowerInAction");
    // The pre-loop lasts 0.1 s, 6 frames, so by frame 12 the loop has taken over.
    StepFrames(12);
    ASSERT_TRUE(loop->isPlaying());
    for (int frame = 0; frame < 12; ++frame) {  // finger up for 0.2 s
        c->StopAllLoopingToolInActionSounds();
        StepFrame();
    }
    // A 0.5 s fade has 30 steps of 1/30. One is taken in the first call and 12 in the frames,
    // which leaves 1 - 13/30, about 0.567. If the repeated calls each started a fade, the volume
    // would be lower.
    EXPECT_NEAR(loop->volume(), 1 - 13 / 30.0f, 1e-4);  // one fade (first step at once), not one per frame
    c->PlayWithPreLoop("HairGrowerInAction");
    int silentFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrame();
        // The 6 frames of pre-loop and the hand-over fit in the first nine, which are skipped. The
        // old fade had 17 steps left, so one that was not cancelled would lower or stop the loop
        // within the frames counted here.
        if (frame > 8 && !(loop->isPlaying() && loop->volume() == 1.0f)) ++silentFrames;
    }
    EXPECT_FALSE(pre->isPlaying());
    EXPECT_EQ(silentFrames, 0);
    // Up again: it fades out once and stops after 0.5 s, however often it is asked.
    for (int frame = 0; frame < 31; ++frame) {
        c->StopAllLoopingToolInActionSounds();
        StepFrame();
    }
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(SoundsControllerTest, FadesFollowFrameTime) {
    AudioSource* track = Sound("SoundTracks", "SoundTrackUrban", 10.0, true);
    AudioSource* click = Sound("UI", "GeneralClick", 10.0);
    SoundsController* c = MakeController();

    // 2 s are 120 steps, the first taken inside the call. After 59 frames 60 steps are done,
    // giving 0.5, and 60 frames later the volume is 1.
    c->PlayWithFadeIn("SoundTrackUrban");  // 2 s
    StepFrames(59);
    EXPECT_NEAR(track->volume(), 0.5f, 1e-4);
    StepFrames(60);
    EXPECT_FLOAT_EQ(track->volume(), 1.0f);

    click->Play();
    click->SetVolume(0.8f);
    // The fade is relative to the volume at the start: 15 of 30 steps take 0.8 to 0.4. After 29
    // frames the volume is 0 but the source still plays; the stop comes one frame later.
    c->StopWithFadeOut("GeneralClick");  // 0.5 s, first step at once
    StepFrames(14);
    EXPECT_NEAR(click->volume(), 0.4f, 1e-4);
    StepFrames(15);
    EXPECT_FLOAT_EQ(click->volume(), 0.0f);
    EXPECT_TRUE(click->isPlaying());
    StepFrame();
    EXPECT_FALSE(click->isPlaying());
    // PlayOnce after the fade-out plays it audibly again.
    c->PlayOnce("GeneralClick");
    EXPECT_EQ(click->volume(), 1.0f);
}

TEST_F(SoundsControllerTest, LoaderFadeFormula) {
    AudioSource* track = Sound("SoundTracks", "SoundTrackWitch", 10.0, true);
    AudioSource* idle = Sound("SoundTracks", "SoundTrackRoyal", 10.0, true);
    SoundsController* c = MakeController();
    // The loader's formula scales this stored volume, not the source's current one. Otherwise the
    // successive calls below would multiply their results.
    c->soundTracksVolume = 0.8f;
    track->Play();
    idle->SetVolume(0.3f);
    for (float p : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        c->FadeOutSoundtracksLoader(p);
        // Takes effect at once, with no frame stepped. At p = 0.5 the expected volume is 0.8 *
        // 0.5^4 = 0.05, and at p = 1 it is 0.
        EXPECT_NEAR(track->volume(), 0.8f * std::pow(1.0f - p, 4.0f), 1e-6) << p;
    }
    EXPECT_TRUE(track->isPlaying());      // silenced, not stopped
    EXPECT_FLOAT_EQ(idle->volume(), 0.3f);  // only playing soundtracks
}

TEST_F(SoundsControllerTest, FadeOutSoundtracksToAVolumeAndToSilence) {
    AudioSource* track = Sound("SoundTracks", "SoundTrackPirate", 10.0, true);
    SoundsController* c = MakeController();
    track->Play();
    // The target also becomes the stored soundtrack volume. With a target above 0 the track goes
    // on playing at that level; the second call, with target 0, ends in a stop.
    c->FadeOutSoundtracks(0.4f);
    EXPECT_FLOAT_EQ(c->soundTracksVolume, 0.4f);
    StepFrames(31);
    EXPECT_FLOAT_EQ(track->volume(), 0.4f);
    EXPECT_TRUE(track->isPlaying());
    c->FadeOutSoundtracks(0.0f);
    StepFrames(31);
    EXPECT_FALSE(track->isPlaying());
}

TEST_F(SoundsControllerTest, StopAllPlayingSoundsSparesSoundtracksAndTheLoaderLoop) {
    AudioSource* track = Sound("SoundTracks", "HairstylingSoundTrackMermaid", 10.0, true);
    AudioSource* loader = Sound("Other", "LoaderScissorsLoop", 1.0, true);
    AudioSource* click = Sound("UI", "GeneralClick", 10.0);
    // Not in the table, but in the scene: it stops too.
    auto* stray = Node::Create("Stray")->AddComponent<AudioSource>();
    stray->SetClip(ConstantClip("stray", 10.0));
    SoundsController* c = MakeController();
    // Clips of 10 s cannot run out during the 36 frames below, so a click or stray that is silent
    // afterwards was stopped by the call.
    for (AudioSource* s : {track, loader, click, stray}) s->Play();
    c->StopAllPlayingSounds();
    StepFrames(36);  // 0.6 s, then the stop
    EXPECT_FALSE(click->isPlaying());
    EXPECT_FALSE(stray->isPlaying());
    EXPECT_TRUE(track->isPlaying());
    EXPECT_TRUE(loader->isPlaying());
    EXPECT_EQ(track->volume(), 1.0f);
}

TEST_F(SoundsControllerTest, StopOperationsPickTheirSounds) {
    GameManager::sceneIsHairstyling = true;
    // Both creation order and name order put this track first, so the test fixes which one is
    // faded without saying which order the controller goes by.
    AudioSource* first = Sound("SoundTracks", "SoundTrackAlien", 10.0, true);
    AudioSource* second = Sound("SoundTracks", "SoundTrackUnicorn", 10.0, true);
    AudioSource* toolLoop = Sound("ToolInActions", "Shampoo1InAction", 10.0, true);
    AudioSource* toolOnce = Sound("ToolInActions", "ScissorsInAction", 10.0);
    Node::Create("Sounds", Node::Create("Pearl"));
    AudioSource* pose = Sound("/Sounds", "Pose_01", 10.0);
    AudioSource* thanks = Sound("/Sounds", "ThankYou_01", 10.0);
    SoundsController* c = MakeController();
    StepFrame();
    for (AudioSource* s : {first, second, toolLoop, toolOnce, pose, thanks}) s->Play();

    // Posing sounds stop in the call itself, with no fade, and the character's other lines go on.
    c->StopAllPosingSounds();
    EXPECT_FALSE(pose->isPlaying());
    EXPECT_TRUE(thanks->isPlaying());

    // One of the two playing soundtracks is faded, not both. The tool request looks at the loop
    // flag, so the looping shampoo ends and the one-off scissors play on.
    c->StopCurrentPlayingSoundtrackWithFadeOut();
    c->StopAllLoopingToolInActionSounds();
    StepFrames(31);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(toolLoop->isPlaying());
    EXPECT_TRUE(toolOnce->isPlaying());
}

TEST_F(SoundsControllerTest, UnknownNamesAreIgnored) {
    SoundsController* c = MakeController();
    // -1 marks an unknown name, a value no real volume has, so a caller can tell it from a silent
    // sound at 0.
    EXPECT_EQ(c->Volume("Nope"), -1.0f);
    EXPECT_EQ(c->GetAudioSource("Nope"), nullptr);
    c->PlayOnce("Nope", true);
    c->PlayOneShot("Nope");
    c->PlayWithFadeIn("Nope");
    c->PlayWithPreLoop("Nope");
    c->StopWithPostLoop("Nope", false);
    c->StopWithFadeOut("Nope");
    StepFrame();
    // A sound without a clip is known but never plays.
    Node::Create("Silent", root->FindChild("UI"))->AddComponent<AudioSource>();
    // The node was added after the controller had collected, so the table has to be read again
    // before the name is known.
    c->Initialize();
    c->PlayOnce("Silent");
    c->PlayOneShot("Silent");
    EXPECT_FALSE(c->GetAudioSource("Silent")->isPlaying());
    EXPECT_EQ(c->Volume("Silent"), 1.0f);
}

// The first source called Twice is kept and the second one ends the whole collection. What was
// read before, here the pre-loop, stays; the sounds after it are lost, in the same parent and in
// UI, which is read later. Names must therefore be unique across the parents, not just within one.
TEST_F(SoundsControllerTest, DuplicateNameEndsTheCollection) {
    Sound("PreLoops", "ShowerInActionPreLoop");
    Sound("ToolInActions", "Twice");
    Sound("ToolInActions", "Twice");
    Sound("ToolInActions", "AfterTwice");
    Sound("UI", "GeneralClick");
    SoundsController* c = MakeController();
    EXPECT_NE(c->GetAudioSource("ShowerInActionPreLoop"), nullptr);
    EXPECT_NE(c->GetAudioSource("Twice"), nullptr);
    EXPECT_EQ(c->GetAudioSource("AfterTwice"), nullptr);
    EXPECT_EQ(c->GetAudioSource("GeneralClick"), nullptr);
}

TEST_F(SoundsControllerTest, FirstLiveControllerOwnsTheInstance) {
    SoundsController* first = MakeController();
    SoundsController* second = MakeController();
    EXPECT_EQ(SoundsController::Instance(), first);
    // The second controller's node is destroyed during the next frame, so a raw pointer would
    // dangle. A Ref turns null with its node and can still be tested.
    Ref<Node> secondNode = &second->node();
    StepFrame();
    EXPECT_FALSE(secondNode);
    // With the owner gone the instance is empty, and it is the next controller to be created that
    // takes it.
    DestroyImmediate(&first->node());
    EXPECT_EQ(SoundsController::Instance(), nullptr);
    SoundsController* next = MakeController();
    EXPECT_EQ(SoundsController::Instance(), next);
}

TEST_F(SoundsControllerTest, CharacterSoundsOnlyInTheSalon) {
    Node::Create("Sounds", Node::Create("Ash"));
    Sound("/Sounds", "Idle_02");
    SoundsController* c = MakeController();
    // Lets Start run, where a salon scene would collect Idle_02. The flag is still false from
    // SetUp, so nothing is added.
    StepFrame();
    EXPECT_TRUE(c->characterSounds().empty());
    EXPECT_EQ(c->GetAudioSource("Idle_02"), nullptr);
}

// The small sound components and the scene's generated sounds working with the controller.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioFrames.h"
#include "content/sounds/GameMixer.h"
#include "content/sounds/SceneSounds.h"
#include "content/sounds/SoundBank.h"
#include "content/sounds/SoundLayout.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "src/presentation/AudioMixerController.h"
#include "src/presentation/CameraTriggerHandler.h"
#include "src/presentation/IntroSoundController.h"
#include "src/presentation/SoundsController.h"
#include "src/presentation/SoundsPlayer.h"
#include "src/salon/state/GameManager.h"

using namespace engine;
using audio_testing::StepFrame;
using audio_testing::StepFrames;
using hairsalon::GameManager;

namespace {

// Fixture for the tests below: the base class brings the audio engine up and down, and SceneWith
// adds a controller over generated sounds.
class SoundHelpersTest : public audio_testing::AudioTest {
protected:
    // The two GameManager flags are static and outlive a test, so a test that sets them, or stops
    // early on an ASSERT, must not leak them into the next one.
    void TearDown() override {
        GameManager::pauseExecution = false;
        GameManager::sceneIsHairstyling = false;
        AudioTest::TearDown();
    }

    // Builds the sounds of a layout and a controller wired to their parent nodes. The batch holds
    // back enabling until it goes out of scope at the return, so the controller collects its table
    // with the parent pointers already set. Without it the component would wake with null parents.
    // The caller gets a plain pointer; the node stays owned by the scene.
    hairsalon::SoundsController* SceneWith(const content::SoundLayout& layout) {
        World::Batch batch;
        Node* sounds = Node::Create("SceneSounds");
        const content::SceneSoundParents p = content::BuildSceneSounds(*sounds, layout);
        auto* c = Node::Create("SoundsController")->AddComponent<hairsalon::SoundsController>();
        c->preLoopsSoundsParent = p.preLoops;
        c->postLoopsSoundsParent = p.postLoops;
        c->toolPickupsSoundsParent = p.toolPickups;
        c->toolInActionsSoundsParent = p.toolInActions;
        c->soundTracksParent = p.soundTracks;
        c->uiSoundsParent = p.ui;
        c->otherSoundsParent = p.other;
        return c;
    }
};

}  // namespace

TEST_F(SoundHelpersTest, SalonLayoutGivesEveryNamedSoundAClip) {
    auto* c = SceneWith(content::SoundLayout::Salon("Hairstyling"));
    for (const char* n : {"TexturerPickup", "ShowerInActionPreLoop", "ShowerInAction", "ShowerInActionPostLoop",
                          "HairDryerInActionPreLoop", "HairDryerInActionPostLoop", "ConsumableFinished",
                          "ConsumableRefill", "HairstylingSoundTrackUnicorn", "AmbienceUrban", "WinScreenCoinCollect3",
                          "GiftLidPopUp0", "GeneralClick"}) {
        // ASSERT rather than EXPECT here, because the next line dereferences the source.
        AudioSource* s = c->GetAudioSource(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_NE(s->clip(), nullptr) << n;
    }
    EXPECT_TRUE(c->GetAudioSource("ShowerInAction")->loop());
    EXPECT_TRUE(c->GetAudioSource("HairstylingSoundTrackUrban")->loop());
    EXPECT_FALSE(c->GetAudioSource("ShowerInActionPreLoop")->loop());
    EXPECT_EQ(c->soundTracks().size(), 8u);
    // The clip is registered under the plain track name, while the source that plays it in this
    // layout has the longer name HairstylingSoundTrackUrban.
    EXPECT_NE(Resources::Find<AudioClip>("SoundTrackUrban"), nullptr);

    // The shower's generated pre-loop hands over to its loop.
    c->PlayWithPreLoop("ShowerInAction");
    // The cast drops a fraction of a frame and the hand-over comes one frame after the clip ends,
    // hence the two extra frames. A 0.5 s clip would give 30 + 2 = 32 frames.
    StepFrames(static_cast<int>(c->GetAudioSource("ShowerInActionPreLoop")->clip()->length() * 60) + 2);
    EXPECT_TRUE(c->GetAudioSource("ShowerInAction")->isPlaying());
}

TEST_F(SoundHelpersTest, BankCoversTheGameAndIsDeterministic) {
    for (const std::string& theme : content::SoundBank::Themes()) {
        // A theme called Pirate needs SoundTrackPirate, GalleryPirateSoundTrack and
        // GalleryPirateSwipe, so adding a theme to the list without its three sounds fails here.
        for (const std::string& n : {"SoundTrack" + theme, "Gallery" + theme + "SoundTrack", "Gallery" + theme + "Swipe"})
            EXPECT_TRUE(content::SoundBank::Has(n)) << n;
        EXPECT_TRUE(content::SoundBank::IsLoop("SoundTrack" + theme));
    }
    for (const char* n : {"LoaderScissorsLoop", "AbbyNotification", "Intro"}) EXPECT_TRUE(content::SoundBank::Has(n)) << n;
    // Every character speaks every line in a voice of her own.
    for (const std::string& c : content::SoundBank::CharacterNames())
        for (const std::string& line : content::SoundBank::VoiceLines())
            EXPECT_TRUE(content::SoundBank::Has(content::SoundBank::VoiceClip(c, line))) << c << " " << line;
    EXPECT_EQ(content::SoundBank::VoiceLines().size(), 34u);  // one per character animation
    // Compares the sample data, not the pointers: two clips are separate objects even when they
    // sound alike.
    EXPECT_NE(content::SoundBank::Get("Abby/Brush_01")->samples(), content::SoundBank::Get("Gabriello/Brush_01")->samples());
    EXPECT_EQ(content::SoundBank::Get("NoSuchSound"), nullptr);
    auto a = content::SoundBank::Get("SoundTrackPirate");
    // Equal shared pointers mean the second request returned the same clip object instead of
    // generating it again.
    EXPECT_EQ(a, content::SoundBank::Get("SoundTrackPirate"));  // made once
    for (float s : a->samples()) ASSERT_LE(std::abs(s), 1.0f);
    // Every theme has a tune of its own, none of them silent.
    std::vector<std::shared_ptr<AudioClip>> tracks;
    for (const std::string& theme : content::SoundBank::Themes()) {
        tracks.push_back(content::SoundBank::Get("SoundTrack" + theme));
        // Mean of the squared samples, summed in double because a track has many small terms. The
        // floor of 1e-3 corresponds to an RMS level of about 0.03 of full scale.
        double energy = 0;
        for (float s : tracks.back()->samples()) energy += static_cast<double>(s) * s;
        EXPECT_GT(energy / static_cast<double>(tracks.back()->samples().size()), 1e-3) << theme;
    }
    // Starting j at i + 1 compares each pair once and keeps a track from being compared with
    // itself.
    for (size_t i = 0; i < tracks.size(); ++i)
        for (size_t j = i + 1; j < tracks.size(); ++j) EXPECT_NE(tracks[i]->samples(), tracks[j]->samples()) << i << " " << j;
}

TEST_F(SoundHelpersTest, CharacterSoundsJoinTheTableInTheSalon) {
    // The flag and the character's sounds must be there before the controller's first frame, since
    // its Start is what collects them. That is why StepFrame comes before the checks.
    GameManager::sceneIsHairstyling = true;
    Node* character = Node::Create("Abby");
    content::BuildCharacterSounds(*character);
    auto* c = SceneWith(content::SoundLayout::Salon(""));
    StepFrame();
    EXPECT_NE(c->characterSounds().count("Brush_01"), 0u);
    EXPECT_EQ(c->GetAudioSource("Brush_01")->outputGroup(), "Voice");
    // The character speaks, so the dryer loop stays quiet.
    c->GetAudioSource("Brush_01")->Play();
    // The source is silent to begin with, so the check below shows that the request was refused,
    // not that a running loop was stopped.
    c->PlayRandom("HairDryerInAction");
    EXPECT_FALSE(c->GetAudioSource("HairDryerInAction")->isPlaying());
}

TEST_F(SoundHelpersTest, SoundsPlayerPassesOnAndToleratesNoController) {
    auto* player = Node::Create("Button")->AddComponent<hairsalon::SoundsPlayer>();
    player->PlayOnce("GeneralClick");  // no controller yet
    auto* c = SceneWith(content::SoundLayout::Menu(""));
    // The pause separates the three calls: PlayOnce respects it, while PlayOnceLoader and
    // PlayOneShot sound in spite of it.
    GameManager::pauseExecution = true;
    player->PlayOnce("GeneralClick");
    EXPECT_FALSE(c->GetAudioSource("GeneralClick")->isPlaying());
    player->PlayOnceLoader("LoaderScissorsLoop");
    EXPECT_TRUE(c->GetAudioSource("LoaderScissorsLoop")->isPlaying());
    player->PlayOneShot("CharMove");
    EXPECT_EQ(c->GetAudioSource("CharMove")->oneShotCount(), 1);
}

TEST_F(SoundHelpersTest, MixerControllerAndCameraTriggersSwitchSnapshots) {
    content::SetUpGameMixer(Audio::mixer());
    auto* mixer = Node::Create("Mixer")->AddComponent<hairsalon::AudioMixerController>();
    // Half a second is 30 frames, the number stepped further down before the group volume is read.
    mixer->snapshotTransitionTime = 0.5f;
    auto* cam = Node::Create("MapCamera")->AddComponent<hairsalon::CameraTriggerHandler>();
    cam->volumeDownSnapshotEvent.push_back([mixer] { mixer->ChangeSnapshotTo("VolumeDown"); });
    cam->defaultSnapshotEvent.push_back([mixer] { mixer->ChangeSnapshotTo("Default"); });

    struct Case {
        const char* zone;
        const char* snapshot;
    };
    const Case cases[] = {
        {"VolumeDownZone1", "VolumeDown"},
        {"DefaultZone", "Default"},
        {"VolumeDown", "VolumeDown"},
        {"Elsewhere", "VolumeDown"},  // other colliders change nothing
    };
    // The cases run in order and share one mixer, so the row order matters: Elsewhere expects
    // VolumeDown because the row before it left that snapshot current. The snapshot's name changes
    // at once, with no frame stepped between the cases.
    for (const Case& k : cases) {
        cam->OnTriggerEnterNamed(k.zone);
        EXPECT_EQ(Audio::mixer().currentSnapshot(), k.snapshot) << k.zone;
    }
    // The volumes, unlike the name, blend over the transition time. After 30 frames, 0.5 s, the
    // Music group has arrived at its VolumeDown level.
    StepFrames(30);
    EXPECT_FLOAT_EQ(Audio::mixer().GroupVolume("Music"), 0.3f);

    // An unknown snapshot name must leave the current one in place.
    mixer->ChangeSnapshotTo("NoSuchSnapshot");
    EXPECT_EQ(Audio::mixer().currentSnapshot(), "VolumeDown");
}

TEST_F(SoundHelpersTest, IntroPlaysItsJingle) {
    auto* source = Node::Create("IntroAudio")->AddComponent<AudioSource>();
    auto* intro = Node::Create("Intro")->AddComponent<hairsalon::IntroSoundController>();
    // This call comes before audioPlayer and intro are assigned, so it also checks that an unwired
    // component gets through it.
    intro->PlayIntroSound();  // no clip: silent
    EXPECT_FALSE(source->isPlaying());
    intro->audioPlayer = source;
    intro->intro = content::SoundBank::Get("Intro");
    intro->PlayIntroSound();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), intro->intro);
}

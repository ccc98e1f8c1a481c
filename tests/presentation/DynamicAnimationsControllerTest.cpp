#include "src/presentation/DynamicAnimationsController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/AudioFrames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "src/presentation/AnimationRandom.h"
#include "src/salon/state/GameManager.h"
#include "support/SkeletonFixture.h"

using namespace engine;
using audio_testing::ConstantClip;
using audio_testing::StepFrame;
using audio_testing::StepFrames;
using hairsalon::DynamicAnimationsController;
using hairsalon::GameManager;

namespace {

class DynamicAnimationsTest : public audio_testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        GameManager::sceneIsHairstyling = false;
        testing_support::AddTestSkeleton("char", {{"Idle", 10, 1.0f},
                                                  {"Brush", 3, 0.5f},
                                                  {"Scissors", 3, 1.0f},
                                                  {"Pose", 4, 0.5f},
                                                  {"ThankYou", 2, 0.5f},
                                                  {"HairDryer", 3, 0.5f}});
    }
    void TearDown() override {
        GameManager::sceneIsHairstyling = false;
        AudioTest::TearDown();
    }

    DynamicAnimationsController* MakeCharacter(const char* parentName = nullptr) {
        World::Batch batch;
        Node* parent = parentName ? Node::Create(parentName) : nullptr;
        Node* c = Node::Create("Abby", parent);
        anim = c->AddComponent<SkeletonAnimation>(SkeletonAnimation::Settings{.skeletonData = "char", .skins = {}});
        Node* sounds = Node::Create("Sounds", c);
        for (const char* n : {"ThankYou_01", "ThankYou_02"}) {
            auto* s = Node::Create(n, sounds)->AddComponent<AudioSource>();
            s->SetClip(ConstantClip(n, 2.0));
        }
        return c->AddComponent<DynamicAnimationsController>();
    }
    std::string Shown() const { return std::string(anim->AnimationName()); }

    SkeletonAnimation* anim = nullptr;
};

}  // namespace

TEST_F(DynamicAnimationsTest, RandomNumbersNeverRepeatInARowUnlessTheRangeIsOne) {
    const std::pair<int, int> ranges[] = {{1, 2}, {1, 3}, {2, 10}, {4, 4}};
    for (auto [lo, hi] : ranges) {
        int previous = 0;
        int last = -1;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            const int n = hairsalon::DrawAnimationNumber(lo, hi, previous);
            ASSERT_GE(n, lo);
            ASSERT_LE(n, hi);
            if (hi > lo) {
                ASSERT_NE(n, last) << lo << ".." << hi;
            }
            EXPECT_EQ(previous, n);
            last = n;
            seen.insert(n);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1);
    }
    std::string name;
    hairsalon::AnimationNameWithNumber("Pose", 3, name);
    EXPECT_EQ(name, "Pose_03");
}

TEST_F(DynamicAnimationsTest, AWaitingReactionIsDroppedWhileOnePlaysAnInterruptingOneIsNot) {
    auto* c = MakeCharacter();
    StepFrame();
    EXPECT_EQ(Shown(), "Idle_01");
    c->Play("Scissors", 1, 3, false);
    StepFrame();
    const std::string cut = Shown();
    EXPECT_TRUE(cut.starts_with("Scissors_")) << cut;
    StepFrames(10);
    c->Play("Brush", 1, 3, false);  // dropped: the cut has not completed a pass
    EXPECT_EQ(c->animationName, "Brush");  // the request itself is still overwritten
    StepFrame();
    EXPECT_EQ(Shown(), cut);
    c->Play("Pose", 1, 4, true);
    StepFrame();
    EXPECT_TRUE(Shown().starts_with("Pose_")) << Shown();
    // After its pass the character goes back to the resting loop.
    StepFrames(31);
    EXPECT_EQ(Shown(), "Idle_01");
    c->Play("Brush", 1, 3, false);
    StepFrame();
    EXPECT_TRUE(Shown().starts_with("Brush_")) << Shown();
}

TEST_F(DynamicAnimationsTest, ThankYouReturnsToIdleAtOnceAndStartsNoSecondVoice) {
    auto* c = MakeCharacter("WinCharacter");
    StepFrames(3);
    EXPECT_EQ(Shown(), "");  // the win screen's character waits for her cue
    c->Play("ThankYou", 1, 2, true);
    StepFrame();
    const std::string thanks = Shown();
    ASSERT_TRUE(thanks.starts_with("ThankYou_")) << thanks;
    auto playing = [&] {
        int n = 0;
        for (const auto& s : c->thankYouSounds) n += s && s->isPlaying() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(c->thankYouSounds.size(), 2u);
    EXPECT_EQ(playing(), 1);
    EXPECT_TRUE(Node::Find(thanks)->GetComponent<AudioSource>()->isPlaying());
    // Once its pass completes she is idle on that very frame.
    int frames = 1;
    while (Shown() == thanks && frames < 100) {
        StepFrame();
        ++frames;
    }
    EXPECT_EQ(Shown(), "Idle_01");
    EXPECT_GE(frames, 30);  // 0.5 s, give or take the float sum of frame times
    EXPECT_LE(frames, 31);
    // Thanked again while the first voice still plays: no second voice starts.
    c->Play("ThankYou", 1, 2, true);
    StepFrame();
    EXPECT_TRUE(Shown().starts_with("ThankYou_"));
    EXPECT_EQ(playing(), 1);
}

TEST_F(DynamicAnimationsTest, IdleVariationsComeAfterTheScenesWaitWithoutRepeating) {
    for (bool salon : {true, false}) {
        Reset();
        SetUp();
        GameManager::sceneIsHairstyling = salon;
        auto* c = MakeCharacter();
        StepFrame();
        ASSERT_TRUE(c->idleTimerPending());
        std::string last;
        for (int variation = 0; variation < 6; ++variation) {
            const float wait = c->idleTimerWait();
            EXPECT_GE(wait, salon ? 7.0f : 12.0f);
            EXPECT_LE(wait, salon ? 15.0f : 20.0f);
            float waited = 0;
            while (Shown() == "Idle_01" && waited < 30) {
                StepFrame();
                waited += 1 / 60.0f;
            }
            // The timer counts frame time: the variation shows within a frame or two of the wait.
            EXPECT_NEAR(waited, wait, 2.5f / 60) << (salon ? "salon" : "elsewhere");
            const std::string shown = Shown();
            EXPECT_TRUE(shown.starts_with("Idle_") && shown != "Idle_01") << shown;
            EXPECT_NE(shown, last);
            last = shown;
            StepFrames(61);  // the 1 s variation completes; the next wait starts
            ASSERT_EQ(Shown(), "Idle_01");
        }
    }
}

// Hidden while her idle timer waits (the timer stops with her), she idles afresh when shown again.
TEST_F(DynamicAnimationsTest, HiddenWhileTheIdleTimerWaitsSheStillVariesLater) {
    auto* c = MakeCharacter();
    StepFrame();
    ASSERT_TRUE(c->idleTimerPending());
    StepFrames(60);
    c->node().SetActive(false);
    StepFrame();
    c->node().SetActive(true);
    int frames = 0;
    while (Shown() == "Idle_01" && frames < 21 * 60) {
        StepFrame();
        ++frames;
    }
    EXPECT_NE(Shown(), "Idle_01") << "no idle variation within 21 s of being shown again";
}

// A thank-you played as a single play ends by going idle, and the timer already waiting goes on.
TEST_F(DynamicAnimationsTest, AThankYouEndingKeepsTheWaitingIdleTimer) {
    auto* c = MakeCharacter();
    StepFrame();
    ASSERT_TRUE(c->idleTimerPending());
    const float wait = c->idleTimerWait();
    StepFrames(60);
    c->Play("ThankYou", 1, false);
    StepFrame();
    ASSERT_EQ(Shown(), "ThankYou_01");
    StepFrames(31);
    ASSERT_EQ(Shown(), "Idle_01");
    EXPECT_EQ(c->idleTimerWait(), wait);
    float waited = 1 + 32 / 60.0f;
    while (Shown() == "Idle_01" && waited < 30) {
        StepFrame();
        waited += 1 / 60.0f;
    }
    EXPECT_NEAR(waited, wait, 2.5f / 60);  // counted from when she first went idle
}

TEST_F(DynamicAnimationsTest, TheDryingLoopEndsAtTheCompletionAfterRelease) {
    GameManager::sceneIsHairstyling = true;
    auto* c = MakeCharacter();
    StepFrame();
    Input::QueuePointerDown({100, 100});
    int passes = 0;
    anim->state()->AddCompleteListener([&](const engine::TrackEntry&) { ++passes; });
    // The dryer asks every frame while the pointer is held, for longer than several passes.
    for (int i = 0; i < 100; ++i) {
        c->Play("HairDryer", 2, true);
        StepFrame();
        ASSERT_EQ(Shown(), "HairDryer_02") << i;
    }
    EXPECT_EQ(passes, 3);  // one animation running on, never restarted
    Input::QueuePointerUp({100, 100});
    StepFrame();
    EXPECT_FALSE(c->playLoop);
    int frames = 0;
    while (Shown() == "HairDryer_02" && frames < 100) {
        StepFrame();
        ++frames;
    }
    EXPECT_EQ(Shown(), "Idle_01");
    EXPECT_LE(frames, 31);  // within one pass of 0.5 s
}

TEST_F(DynamicAnimationsTest, EyesLookTowardsAPointWithinTheirReach) {
    auto* c = MakeCharacter();
    StepFrame();
    c->eyeBones = {"root"};
    c->Start();  // picks the eye bones again
    c->LookAt({10, 0, 0});
    StepFrames(2);
    EXPECT_NEAR(anim->skeleton()->bones()[0].x, c->eyeReach, 1e-4);
    c->StopLooking();
    StepFrames(2);
    EXPECT_NEAR(anim->skeleton()->bones()[0].x, 0, 1e-4);
}

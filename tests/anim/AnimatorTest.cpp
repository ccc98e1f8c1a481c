/*
 * Drives a small state machine frame by frame and checks which state is current and what its clip
 * does to the nodes. The fixture builds the same machine for both tests. One test lets time alone
 * move it on; the other uses triggers and a float parameter.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "support/FrameDriver.h"

using namespace engine;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {
// An overlay-like machine: Hidden -Show-> Shown -Hide-> Hidden, a one-shot
// Intro that ends into Idle, and a bar whose fill follows "Progress".
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetEngine();
        node = Node::Create("overlay");
        bar = Node::Create("bar", node);
        anim = node->AddComponent<Animator>();
        auto intro = AnimationClip::Create("intro", 0.5f);
        intro->AddTrack(AnimatedProperty::LocalPosition).keys = {{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}};
        auto fill = AnimationClip::Create("fill", 1.0f);
        fill->AddTrack(AnimatedProperty::LocalScale, "bar").keys = {{0, {0, 1, 1}}, {1, {1, 1, 1}}};
        anim->AddState("Intro", intro);
        anim->AddState("Idle");
        anim->AddState("Shown", fill).timeParameter = "Progress";
        // It has no conditions: reaching the end of the clip, 1.0 of its length, is enough to
        // leave.
        anim->AddTransition({"Intro", "Idle", {}, true, 1.0f});
        // The empty source lets Show fire from Intro as well as from Idle. It does not lead from
        // Shown back into itself, which is why a second Show stays set.
        anim->AddTransition({"", "Shown", {{AnimatorCondition::Kind::Trigger, "Show"}}});
        anim->AddTransition({"Shown", "Idle", {{AnimatorCondition::Kind::Trigger, "Hide"}}});
    }
    Node* node = nullptr;
    Node* bar = nullptr;
    Animator* anim = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, ClipPlaysThenExitTimeLeavesIt) {
    StepFrame();
    EXPECT_EQ(anim->currentStateName(), "Intro");
    StepFrames(14);  // 0.25 s
    EXPECT_NEAR(node->transform().localPosition().x, 5.0f, 0.2f);
    // This makes 31 frames, one more than the 30 that fill the 0.5 s clip.
    StepFrames(16);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    // Idle has no clip, so the last position Intro wrote must remain.
    EXPECT_FLOAT_EQ(node->transform().localPosition().x, 10.0f);
}

TEST_F(AnimatorTest, TriggersAreConsumedAndFloatsDriveTime) {
    StepFrame();
    anim->SetTrigger("Show");
    StepFrame();
    EXPECT_EQ(anim->currentStateName(), "Shown");
    EXPECT_FALSE(anim->IsTriggerSet("Show"));
    anim->SetFloat("Progress", 0.25f);
    StepFrame();
    // Progress replaces elapsed time: 0.25 of the fill clip, whose x scale runs from 0 to 1, gives
    // 0.25.
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.25f);
    // A trigger with no transition from here waits, set, until one uses it.
    anim->SetTrigger("Show");
    StepFrame();
    EXPECT_TRUE(anim->IsTriggerSet("Show"));
    anim->SetTrigger("Hide");
    StepFrame();
    EXPECT_EQ(anim->currentStateName(), "Idle");
    StepFrame();
    EXPECT_EQ(anim->currentStateName(), "Shown");  // the waiting Show
}

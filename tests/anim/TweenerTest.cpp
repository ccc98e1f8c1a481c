/*
 * Runs tweens through fixed frames of 1/60 s and compares positions, scales, angles and colours
 * with values worked out by hand. Starting a tween only registers it; the animated value first
 * changes in a later frame, so each test sets up, steps frames, then reads. The list of running
 * tweens is shared by the whole program, which is why it is emptied before and after each test.
 * Linear easing is chosen wherever a halfway value is checked against a plain number.
 */
#include "engine/anim/Tweener.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "support/FrameDriver.h"

using namespace engine;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {

class TweenerTest : public ::testing::Test {
protected:
    // The engine is reset before the node is made, so the node belongs to the fresh state and
    // starts at the origin with scale 1, which several tests rely on.
    void SetUp() override {
        testing_support::ResetEngine();
        Tweener::Clear();
        node = Node::Create("box");
    }
    void TearDown() override { Tweener::Clear(); }

    // Reads the transform anew on each call, so it can be compared before and after stepping.
    float X() const { return node->transform().localPosition().x; }

    Node* node = nullptr;
};

// 60 frames of 1/60 s make the second the tween asks for.
TEST_F(TweenerTest, ReachesItsTargetExactlyOnTime) {
    node->transform().SetLocalPosition({1, 2, 3});
    Tweener::MoveLocal(*node, {5, 6, 7}, 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(Tweener::IsTweening(*node));
    // At 59 of 60 frames x is 1 + 4 * 59/60, about 4.93: still short of 5 and still counted as
    // tweening.
    StepFrames(59);
    EXPECT_TRUE(Tweener::IsTweening(*node));
    EXPECT_LT(X(), 5.0f);
    StepFrame();
    EXPECT_FALSE(Tweener::IsTweening(*node));
    // The comparison is exact, so the last frame has to land on the target itself, with no
    // rounding left over from adding up sixty frame times.
    EXPECT_EQ(node->transform().localPosition(), Vec3(5, 6, 7));
    EXPECT_EQ(Tweener::activeCount(), 0);
}

// Every curve's pass is computed from 0 to 1 and mapped onto the values, so
// curves that only work from a zero start still land right from anywhere.
TEST_F(TweenerTest, EveryCurveRunsBetweenArbitraryValues) {
    // The cast relies on the curves being numbered from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        Tweener::Clear();
        // Start 2 and end 3 are one unit apart, so the eased fraction is simply added to 2: a
        // linear curve gives 2.5 halfway.
        node->transform().SetLocalPosition({2, 0, 0});
        Tweener::MoveLocal(*node, {3, 0, 0}, 1.0f).SetEase(ease);
        StepFrames(30);
        EXPECT_NEAR(X(), 2.0f + ApplyEase(ease, 0.5f), 1e-4f);
        StepFrames(30);
        EXPECT_EQ(X(), 3.0f);
    }
}

TEST_F(TweenerTest, DelayCountsAsTweeningAndTheStartIsReadWhenItEnds) {
    // 30 frames of waiting are followed by 30 frames of movement, 60 in all.
    Tweener::MoveLocal(*node, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_TRUE(Tweener::IsTweening(*node));
    EXPECT_EQ(X(), 0.0f);  // untouched during the delay
    // Moved at frame 15, in the middle of the delay. Had the start been read when the tween was
    // made, the run would begin at 0 and be at 5 halfway instead of 7.
    node->transform().SetLocalPosition({4, 0, 0});
    StepFrames(15);  // the delay ends on this frame: starts from 4
    EXPECT_NEAR(X(), 4.0f, 1e-4f);
    // Half of the movement is done: 4 + (10 - 4) * 0.5 = 7.
    StepFrames(15);
    EXPECT_NEAR(X(), 7.0f, 1e-4f);
    StepFrames(15);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(Tweener::IsTweening(*node));
}

TEST_F(TweenerTest, LoopsRestartFromTheStartValue) {
    // Three passes of 30 frames each make 90 frames in total.
    Tweener::MoveLocal(*node, {1, 0, 0}, 0.5f).SetLoops(3).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    StepFrames(15);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);  // second pass begins at the start again
    StepFrames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    // 45 frames have gone by, so this reaches frame 89, the last one on which the tween is still
    // alive.
    StepFrames(44);
    EXPECT_TRUE(Tweener::IsTweening(*node));
    StepFrame();
    EXPECT_FALSE(Tweener::IsTweening(*node));
    // Only the boundary between passes shows the start value; after the last pass the end value
    // stays.
    EXPECT_EQ(X(), 1.0f);
}

TEST_F(TweenerTest, LoopCountsBelowOnePlayOnce) {
    for (int loops : {0, -1, -5}) {
        SCOPED_TRACE(loops);
        // Back to the origin, because the previous count left x at 1 and the final check would
        // then hold even if nothing moved.
        node->transform().SetLocalPosition({});
        Tweener::MoveLocal(*node, {1, 0, 0}, 0.25f).SetLoops(loops);
        StepFrames(15);
        EXPECT_FALSE(Tweener::IsTweening(*node));
        EXPECT_EQ(X(), 1.0f);
    }
}

TEST_F(TweenerTest, ZeroDurationJumpsOnTheNextUpdate) {
    Tweener::ScaleLocal(*node, {2, 2, 2}, 0.0f);
    // The call itself leaves the scale alone, even with no time to wait; the jump belongs to the
    // next frame, which also ends the tween.
    EXPECT_EQ(node->transform().localScale(), Vec3(1, 1, 1));
    StepFrame();
    EXPECT_EQ(node->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(Tweener::IsTweening(*node));
}

TEST_F(TweenerTest, CancelStopsEveryTweenOfThatNodeWhereItIs) {
    Node* other = Node::Create("other");
    Tweener::MoveLocal(*node, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // Still waiting when the cancel comes at frame 30, so the result of 2 shows that delayed
    // tweens are cancelled and counted too.
    Tweener::ScaleLocal(*node, {3, 3, 3}, 1.0f).SetDelay(2.0f);
    Tweener::MoveLocal(*other, {1, 0, 0}, 1.0f);
    StepFrames(30);
    EXPECT_EQ(Tweener::Cancel(*node), 2);
    EXPECT_FALSE(Tweener::IsTweening(*node));
    EXPECT_TRUE(Tweener::IsTweening(*other));
    const float stopped = X();
    EXPECT_NEAR(stopped, 0.5f, 1e-4f);
    // Long enough to pass frame 120, where the delayed scaling would have begun, so a tween that
    // survived the cancel would show up in either check below.
    StepFrames(120);
    EXPECT_EQ(X(), stopped);
    EXPECT_EQ(node->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(Tweener::Cancel(*node), 0);
}

// Tweens are looked up by the exact node they were started on: neither the query nor the cancel on
// a parent reaches down to its children.
TEST_F(TweenerTest, ChildrenAreNotTheNodes) {
    Node* child = Node::Create("child", node);
    Tweener::MoveLocal(*child, {1, 0, 0}, 1.0f);
    EXPECT_FALSE(Tweener::IsTweening(*node));
    EXPECT_EQ(Tweener::Cancel(*node), 0);
    EXPECT_TRUE(Tweener::IsTweening(*child));
}

TEST_F(TweenerTest, TweensOfADestroyedNodeOrPartVanish) {
    Node* doomed = Node::Create("doomed");
    // The sprite sits on the node that survives, so its fade has to vanish because the component
    // is gone, while the move on the same node stays. That leaves 1 of the 3 tweens.
    auto* sprite = node->AddComponent<SpriteRenderer>();
    Tweener::MoveLocal(*doomed, {1, 0, 0}, 1.0f);
    Tweener::FadeTo(*sprite, 0.0f, 1.0f);
    Tweener::MoveLocal(*node, {1, 0, 0}, 1.0f);
    EXPECT_EQ(Tweener::activeCount(), 3);
    Destroy(doomed);
    Destroy(sprite);
    StepFrames(2);
    EXPECT_EQ(Tweener::activeCount(), 1);
    EXPECT_TRUE(Tweener::IsTweening(*node));
}

// Deactivating the node neither pauses nor drops its tween: 30 frames later it has arrived and
// ended as usual.
TEST_F(TweenerTest, TweensOnAnInactiveNodeKeepRunning) {
    Tweener::MoveLocal(*node, {1, 0, 0}, 0.5f);
    node->SetActive(false);
    StepFrames(30);
    EXPECT_EQ(X(), 1.0f);
    EXPECT_FALSE(Tweener::IsTweening(*node));
}

TEST_F(TweenerTest, SpriteColourAndAlpha) {
    auto* sprite = node->AddComponent<SpriteRenderer>();
    sprite->color = {1, 0, 0, 1};
    // All four channels move together. Halfway, red has gone from 1 to 0.5, blue from 0 to 0.5 and
    // alpha from 1 to 0.75.
    Tweener::ColorTo(*sprite, {0, 0, 1, 0.5f}, 0.5f).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 1e-4f);
    StepFrames(15);
    EXPECT_EQ(sprite->color, Color(0, 0, 1, 0.5f));

    // A fade moves the alpha only.
    sprite->color = {0.2f, 0.4f, 0.6f, 1};
    Tweener::FadeTo(*sprite, 0.0f, 0.5f);
    StepFrames(30);
    EXPECT_EQ(sprite->color, Color(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(TweenerTest, AnglesInterpolateAsPlainNumbers) {
    node->transform().SetLocalEulerAngles({0, 0, 270});
    // The distance is -90 - 270 = -360, so half of it takes 270 down to 90. Taking the shortest
    // way round would see equal angles and not move at all.
    Tweener::RotateLocal(*node, {0, 0, -90}, 1.0f).SetEase(Ease::Linear);
    StepFrames(30);
    // Halfway from 270 to -90 is 90: a full turn back, not standing still.
    EXPECT_NEAR(node->transform().localEulerAngles().z, 90.0f, 1e-3f);
    // The tween ends at -90, which reads back as the equivalent 270.
    StepFrames(30);
    EXPECT_NEAR(node->transform().localEulerAngles().z, 270.0f, 1e-3f);
}

// A handle outlives its tween; the freed slot is reused and must not be reached.
TEST_F(TweenerTest, AStaleHandleIgnoresCalls) {
    TweenHandle first = Tweener::MoveLocal(*node, {1, 0, 0}, 0.1f);
    // The tween lasts 6 frames, so after 10 it has ended and its handle is inactive.
    StepFrames(10);
    EXPECT_FALSE(first.active());
    TweenHandle second = Tweener::MoveLocal(*node, {2, 0, 0}, 0.1f);
    // If these calls reached the second tween, its 5 s delay would keep it from arriving within
    // the 6 frames stepped below.
    first.SetDelay(5.0f).SetLoops(10);
    EXPECT_TRUE(second.active());
    StepFrames(6);
    EXPECT_EQ(X(), 2.0f);
    EXPECT_FALSE(second.active());
    // A handle that was never given a tween is inactive as well.
    EXPECT_FALSE(TweenHandle{}.active());
}

}  // namespace

/*
 * Checks how the tween animator carries out its list of entries on plain nodes, sprites and UI
 * elements. A test builds a node with its parts and entries, asks for an entry by index, steps
 * frames of 1/60 s and looks at the node, the remembered index and the event counts. A request is
 * refused while a tween runs or waits in its delay, unless the new entry says not to wait. Begin
 * and completion events run on timers separate from the tween, so several tests step past its end
 * to see them fire or stay away.
 */
#include "src/presentation/TweenAnimator.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/Tweener.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/FrameDriver.h"

using namespace engine;
using hairsalon::TweenAnimator;
using hairsalon::TweenData;
using testing_support::StepFrame;
using testing_support::StepFrames;

namespace {

// Entry that moves to a position. The linear ease makes the place at a given frame simple to work
// out: halfway through the time is halfway along the path.
TweenData Move(Vec3 to, float duration = 1.0f) {
    TweenData d;
    d.move = true;
    d.position = to;
    d.duration = duration;
    d.easeType = Ease::Linear;
    return d;
}

// Fixture that resets the engine before and after a test, so that running tweens, timers and nodes
// do not carry over.
class TweenAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetEngine(); }
    void TearDown() override { testing_support::ResetEngine(); }

    // A plain node with an animator over `entries`; parts are added before it
    // is enabled, as a scene would.
    template <class... Parts>
    TweenAnimator* Make(std::vector<TweenData> entries, Node* parent = nullptr) {
        // Enabling waits until the batch closes at the return. By then the entries are in place,
        // which matters for those marked performOnEnable.
        World::Batch batch;
        // The member points at the latest node: a second Make in the same test redirects node and
        // X() to the new one, while the earlier node stays in the scene.
        node = Node::Create("animated", parent);
        (node->AddComponent<Parts>(), ...);
        auto* a = node->AddComponent<TweenAnimator>();
        a->data = std::move(entries);
        return a;
    }
    // Counts invocations of the begin and completion events at each index.
    void CountEvents(TweenAnimator* a, size_t slots) {
        // The callbacks are appended, so a second call for the same animator would count its
        // events twice. Slots may be fewer than the entries; the indices beyond them then have no
        // list. The lambdas hold the fixture, which outlives the animator.
        begins.assign(slots, 0);
        completes.assign(slots, 0);
        a->customBeginEvents.resize(slots);
        a->customCompleteEvents.resize(slots);
        for (size_t i = 0; i < slots; ++i) {
            a->customBeginEvents[i].push_back([this, i] { ++begins[i]; });
            a->customCompleteEvents[i].push_back([this, i] { ++completes[i]; });
        }
    }
    float X() const { return node->transform().localPosition().x; }

    Node* node = nullptr;
    std::vector<int> begins, completes;
};

TEST_F(TweenAnimatorTest, PerformsAMoveAndRemembersTheEntry) {
    auto* a = Make({Move({0, 0, 0}), Move({4, 0, 0})});
    a->PerformTween(1);
    EXPECT_EQ(a->GetCurrentTweenState(), 1);
    EXPECT_TRUE(a->IsObjectTweening());
    StepFrames(60);
    // An exact comparison, since a finished tween has to land on its target without rounding
    // error.
    EXPECT_EQ(X(), 4.0f);
    EXPECT_FALSE(a->IsObjectTweening());
}

TEST_F(TweenAnimatorTest, ARequestWhileTweeningIsRefused) {
    auto* a = Make({Move({10, 0, 0}), Move({-10, 0, 0})});
    CountEvents(a, 2);
    a->data[0].performCompleteEvent = true;
    a->PerformTween(0);
    StepFrames(30);
    // Entry 1 lacks doNotWaitForComplete and entry 0 is only halfway, so the request is dropped,
    // not queued. The remembered index stays at 0 and the first move reaches its end.
    a->PerformTween(1);
    EXPECT_EQ(a->GetCurrentTweenState(), 0);
    StepFrames(30);
    EXPECT_EQ(X(), 10.0f);
    // The completion event has its own timer, and one more frame lets it run out after the tween
    // has arrived.
    StepFrame();
    EXPECT_EQ(completes[0], 1);
}

TEST_F(TweenAnimatorTest, DoNotWaitForCompleteInterruptsAndDropsTheEarlierEvents) {
    auto* a = Make({Move({10, 0, 0}), Move({-10, 0, 0})});
    CountEvents(a, 2);
    a->data[0].performBeginEvent = a->data[0].performCompleteEvent = true;
    a->data[0].delay = 0.25f;  // its begin event is still pending when interrupted
    // The flag is read on the incoming entry: entry 1 may interrupt whatever is running.
    a->data[1].doNotWaitForComplete = true;
    a->PerformTween(0);
    // 10 frames are fewer than the 15 of the 0.25 s delay, so entry 0 has neither moved nor begun.
    StepFrames(10);
    a->PerformTween(1);
    EXPECT_EQ(a->GetCurrentTweenState(), 1);
    EXPECT_EQ(X(), 0.0f);  // entry 0 never got past its delay
    // Two seconds reach past the times at which the dropped events were due, 0.25 s and 1.25 s
    // after the first request.
    StepFrames(120);
    EXPECT_EQ(X(), -10.0f);
    EXPECT_EQ(begins[0], 0);
    EXPECT_EQ(completes[0], 0);

    // Interrupted midway, the next tween starts from where the object is.
    a->data[0].delay = 0;
    a->data[0].doNotWaitForComplete = true;
    a->PerformTween(0);
    // Half of the way from -10 to 10 is 0, within rounding.
    StepFrames(30);
    const float midway = X();
    EXPECT_NEAR(midway, 0.0f, 1e-3f);
    a->PerformTween(1);
    StepFrame();
    // From about 0 to -10 in 60 frames is roughly 0.17 per frame. The two bounds allow such a
    // small step and catch a jump to some other starting point.
    EXPECT_LT(X(), midway);
    EXPECT_GT(X(), midway - 1.0f);
}

TEST_F(TweenAnimatorTest, ATweenInItsDelayCountsAsRunning) {
    auto* a = Make({Move({10, 0, 0}), Move({-10, 0, 0})});
    a->data[0].delay = 1.0f;
    a->PerformTween(0);
    // Half of the 60 frames of delay. The object has not moved, yet it counts as tweening, so the
    // next request is refused.
    StepFrames(30);
    EXPECT_TRUE(a->IsObjectTweening());
    EXPECT_EQ(X(), 0.0f);
    a->PerformTween(1);
    EXPECT_EQ(a->GetCurrentTweenState(), 0);
}

TEST_F(TweenAnimatorTest, AnInactiveObjectRefuses) {
    Node* parent = Node::Create("parent");
    auto* a = Make({Move({0, 0, 0}), Move({5, 0, 0})}, parent);
    CountEvents(a, 2);
    a->data[1].performCompleteEvent = true;
    // The node's own flag stays on; it is inactive through its parent, and that is enough for a
    // refusal. The remembered index does not change either.
    parent->SetActive(false);
    a->PerformTween(1);
    EXPECT_EQ(a->GetCurrentTweenState(), 0);
    EXPECT_FALSE(a->IsObjectTweening());
}

TEST_F(TweenAnimatorTest, EqualTargetsStartNothingButSetTheState) {
    // Turns on the five kinds of change at once. One target that failed to match the node would
    // start a tween and fail the test.
    TweenData all;
    all.move = all.rotate = all.changeScale = all.changeColor = all.changeAlpha = true;
    all.performBeginEvent = all.performCompleteEvent = true;
    all.position = {1, 2, 3};
    all.rotation = {0, 0, 45};
    all.scale = {2, 2, 2};
    all.color = {255, 0, 0, 128};
    all.alpha = 128 / 255.0f + 0.0005f;  // within the tolerance
    // An empty entry comes first so that the request is for index 1, and the change of the
    // remembered index can be seen.
    auto* a = Make<SpriteRenderer>({TweenData{}, all});
    CountEvents(a, 2);
    node->transform().SetLocalPosition({1, 2, 3});
    node->transform().SetLocalEulerAngles({0, 0, 45});
    node->transform().SetLocalScale({2, 2, 2});
    node->GetComponent<SpriteRenderer>()->color = Color::From32({255, 0, 0, 128});
    a->PerformTween(1);
    EXPECT_FALSE(a->IsObjectTweening());
    EXPECT_EQ(a->GetCurrentTweenState(), 1);
    // Events belong to tweens that start. None did, so none may fire later, although both flags
    // are set.
    StepFrames(90);
    EXPECT_EQ(begins[1], 0);
    EXPECT_EQ(completes[1], 0);
}

// Runs a call once, from inside the next frame's Update, where game code asks
// for its tweens.
class OnNextUpdate : public Component {
public:
    std::function<void()> call;
    void Update() override {
        // The function is taken out before it runs, so it is not repeated on later frames and may
        // itself set a new call for one of them.
        if (auto c = std::exchange(call, nullptr)) c();
    }
};

// The completion event runs on its own timer, duration + delay after the
// request, whatever the loops do; the begin event after the delay. Frames count
// from the one that performs the tween.
TEST_F(TweenAnimatorTest, EventsFireOnTheirTimers) {
    struct Case {
        float duration, delay;
        int loops;
        int beginFrame, completeFrame;
        bool tweeningAtCompletion;
    };
    // At 60 frames a second 0.5 s are 30 frames and a delay of 0.25 s adds 15, giving 45. With
    // three loops the completion event still comes at 45, while the tween goes on to frame 105 or
    // later, so it is still tweening then. With no delay the begin event comes one frame after the
    // request.
    const Case cases[] = {
        {0.5f, 0.0f, 1, 1, 30, false},
        {0.5f, 0.25f, 1, 15, 45, false},
        {0.5f, 0.25f, 3, 15, 45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << ", loops " << c.loops);
        // Each case starts with no tweens left from the one before.
        Tweener::Clear();
        TweenData d = Move({3, 0, 0}, c.duration);
        d.delay = c.delay;
        d.loopCount = c.loops;
        d.performBeginEvent = d.performCompleteEvent = true;
        auto* a = Make({d});
        CountEvents(a, 1);
        bool tweeningWhenCompleted = false;
        // Runs in the same list as the counter, so it records the tween's state at the moment of
        // the event and not at the end of the frame.
        a->customCompleteEvents[0].push_back([&] { tweeningWhenCompleted = a->IsObjectTweening(); });
        node->AddComponent<OnNextUpdate>()->call = [a] { a->PerformTween(0); };
        // The frame that makes the request counts as frame 0, and the loop below starts at 1.
        StepFrame();
        ASSERT_TRUE(a->IsObjectTweening());
        for (int frame = 1; frame <= c.completeFrame; ++frame) {
            StepFrame();
            EXPECT_EQ(begins[0], frame >= c.beginFrame ? 1 : 0) << "frame " << frame;
            EXPECT_EQ(completes[0], frame >= c.completeFrame ? 1 : 0) << "frame " << frame;
        }
        EXPECT_EQ(tweeningWhenCompleted, c.tweeningAtCompletion);
        // Long enough for the three loops to finish, so an event repeated per loop would raise a
        // count above 1.
        StepFrames(120);
        EXPECT_EQ(begins[0], 1);
        EXPECT_EQ(completes[0], 1);
        // The completion callback refers to locals of this pass, so the animator has to go before
        // they do.
        DestroyImmediate(node);
    }
}

TEST_F(TweenAnimatorTest, MissingEventListsInvokeNothing) {
    TweenData d = Move({1, 0, 0}, 0.25f);
    d.performBeginEvent = d.performCompleteEvent = true;
    auto* a = Make({d, d, d});
    CountEvents(a, 1);  // lists reach index 0 only
    // The list at index 0 now holds the counter followed by an empty function, which must be
    // passed over without being called.
    a->customCompleteEvents[0].push_back(nullptr);
    // The entry asks for both events but no list exists at index 2. The move itself must still
    // finish.
    a->PerformTween(2);
    StepFrames(30);
    EXPECT_EQ(X(), 1.0f);
    // Back to the start: at x = 1 the node would already be on the target of entry 0, and neither
    // tween nor events would start.
    node->transform().SetLocalPosition({});
    a->PerformTween(0);  // an empty callback in the list is skipped
    StepFrames(30);
    EXPECT_EQ(begins[0], 1);
    EXPECT_EQ(completes[0], 1);
}

TEST_F(TweenAnimatorTest, AnIndexOutsideTheListDoesNothing) {
    auto* a = Make({Move({1, 0, 0})});
    a->PerformTween(0);
    StepFrames(60);
    // Below the list, just past its single entry, and far outside it. The remembered index must
    // survive all three.
    for (int bad : {-1, 1, 99}) {
        a->PerformTween(bad);
        EXPECT_EQ(a->GetCurrentTweenState(), 0);
        EXPECT_FALSE(a->IsObjectTweening());
        a->ApplyCurrentData(bad);
    }
    // The node stands at x = 1 by now, but an index without an entry gives back a position of
    // zero.
    EXPECT_EQ(a->CollectCurrentData(5).position, Vec3(0, 0, 0));
}

TEST_F(TweenAnimatorTest, CancelTweenDropsTweensAndPendingEvents) {
    TweenData d = Move({1, 0, 0});
    d.delay = 0.5f;
    d.performBeginEvent = d.performCompleteEvent = true;
    auto* a = Make({d});
    CountEvents(a, 1);
    a->PerformTween(0);
    // 10 of the 30 frames of delay, so both events are still pending at the cancel. They would
    // have been due at about frames 30 and 90, well within the 120 stepped afterwards.
    StepFrames(10);
    a->CancelTween();
    EXPECT_FALSE(a->IsObjectTweening());
    StepFrames(120);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(begins[0], 0);
    EXPECT_EQ(completes[0], 0);
}

// The reported angle is in [0, 360), so a target written as -90 never matches
// it and always starts a rotation.
TEST_F(TweenAnimatorTest, MinusNinetyNeverEqualsTwoSeventy) {
    TweenData minus, plus;
    minus.rotate = plus.rotate = true;
    minus.rotation = {0, 0, -90};
    plus.rotation = {0, 0, 270};
    auto* a = Make({minus, plus});
    node->transform().SetLocalEulerAngles({0, 0, 270});
    // The matching entry goes first because it starts nothing. In the other order the running
    // rotation would still be under way when the second request came.
    a->PerformTween(1);
    EXPECT_FALSE(a->IsObjectTweening());
    a->PerformTween(0);
    EXPECT_TRUE(a->IsObjectTweening());
}

TEST_F(TweenAnimatorTest, AUiElementMovesItsAnchoredPositionAndItsZCountsAsZero) {
    auto* a = Make<RectTransform>({Move({0, 0, 5}), Move({30, 40, 0})});
    auto* rect = node->GetComponent<RectTransform>();
    rect->SetAnchoredPosition3D({0, 0, 5});
    a->PerformTween(0);  // its own z is 5, read as 0: still moves
    EXPECT_TRUE(a->IsObjectTweening());
    StepFrames(60);
    // Entry 0 has finished by now, so this request is accepted. The move goes through the anchored
    // position, and z ends at the 0 of the target.
    a->PerformTween(1);
    StepFrames(60);
    EXPECT_EQ(rect->anchoredPosition3D(), Vec3(30, 40, 0));
}

TEST_F(TweenAnimatorTest, AGroupWithAnImageFadesTwice) {
    TweenData fade;
    fade.changeAlpha = true;
    fade.alpha = 0;
    fade.duration = 0.5f;
    auto* a = Make<RectTransform, Image, CanvasGroup>({fade});
    auto* image = node->GetComponent<Image>();
    auto* group = node->GetComponent<CanvasGroup>();
    a->PerformTween(0);
    // One tween for the group's alpha and one for the alpha of the image's colour. Both have to
    // reach 0, so code that sets up such a fade must undo both to show the element again.
    EXPECT_EQ(Tweener::activeCount(), 2);
    StepFrames(30);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(TweenAnimatorTest, ColourGoesToTheImageOfAUiElementElseToTheSprite) {
    TweenData tint;
    tint.changeColor = true;
    tint.color = {0, 0, 255, 255};
    tint.duration = 0.25f;
    auto* ui = Make<RectTransform, Image>({tint});
    ui->PerformTween(0);
    StepFrames(15);
    EXPECT_EQ(node->GetComponent<Image>()->color, Color(0, 0, 1, 1));

    // Make points node at a new object without a RectTransform, so the same entry now reaches the
    // sprite.
    auto* world = Make<SpriteRenderer>({tint});
    world->PerformTween(0);
    StepFrames(15);
    EXPECT_EQ(node->GetComponent<SpriteRenderer>()->color, Color(0, 0, 1, 1));

    // Nothing to colour: nothing starts, the state still moves.
    tint.changeAlpha = true;
    // The node has neither an image nor a sprite, and the entry asks for colour and alpha. The
    // empty entry in front makes the move of the index from 0 to 1 visible.
    auto* bare = Make({TweenData{}, tint});
    bare->PerformTween(1);
    EXPECT_FALSE(bare->IsObjectTweening());
    EXPECT_EQ(bare->GetCurrentTweenState(), 1);
}

TEST_F(TweenAnimatorTest, PerformOnEnableEntriesRunInOrderAndTheLaterWaitsUnlessItInterrupts) {
    TweenData first = Move({5, 0, 0}), second = Move({-5, 0, 0});
    first.performOnEnable = second.performOnEnable = true;
    // The node is enabled as Make returns, so both entries have already been requested by the next
    // line. Entry 0 started and entry 1 found it running.
    auto* a = Make({first, second});
    EXPECT_EQ(a->GetCurrentTweenState(), 0);  // the second was refused
    StepFrames(60);
    EXPECT_EQ(X(), 5.0f);

    // Entries marked performOnEnable run again when the node is switched back on, so the new flag
    // can be set in between.
    node->SetActive(false);
    a->data[1].doNotWaitForComplete = true;
    node->SetActive(true);
    EXPECT_EQ(a->GetCurrentTweenState(), 1);
    StepFrames(60);
    EXPECT_EQ(X(), -5.0f);
}

TEST_F(TweenAnimatorTest, CollectAndApplyCurrentData) {
    TweenData d;
    d.move = d.rotate = d.changeScale = d.changeColor = d.changeAlpha = true;
    auto* a = Make<SpriteRenderer>({d});
    auto* sprite = node->GetComponent<SpriteRenderer>();
    node->transform().SetLocalPosition({1, 2, 3});
    node->transform().SetLocalEulerAngles({0, 0, 30});
    node->transform().SetLocalScale({2, 3, 1});
    sprite->color = Color::From32({10, 20, 30, 40});
    // Reads the node's present values, returns them and also writes them into the entry, as the
    // checks on a->data[0] show. The flags that say what to change are left as they were.
    TweenData got = a->CollectCurrentData(0);
    EXPECT_EQ(got.position, Vec3(1, 2, 3));
    // Compared with a tolerance because the angle is converted on its way through the node's
    // rotation.
    EXPECT_NEAR(got.rotation.z, 30.0f, 1e-4f);
    EXPECT_EQ(got.scale, Vec3(2, 3, 1));
    EXPECT_EQ(got.color, Color32(10, 20, 30, 40));
    EXPECT_TRUE(a->data[0].move);  // flags kept
    EXPECT_EQ(a->data[0].position, Vec3(1, 2, 3));

    a->data[0].position = {7, 7, 7};
    a->data[0].color = {255, 0, 0, 255};
    a->data[0].alpha = 0.5f;
    // Sets the values at once without a tween. The separate alpha is applied over the one in the
    // colour: 255 in the entry's colour, yet the sprite ends at 0.5.
    a->ApplyCurrentData(0);
    EXPECT_EQ(node->transform().localPosition(), Vec3(7, 7, 7));
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 0.5f));
    EXPECT_FALSE(a->IsObjectTweening());

    // A group's alpha wins over the image's.
    auto* ui = Make<RectTransform, Image, CanvasGroup>({});
    node->GetComponent<Image>()->color.a = 0.25f;
    node->GetComponent<CanvasGroup>()->alpha = 0.75f;
    // The list is empty, so index 0 has no entry. The alpha is read from the node all the same,
    // and no entry is added to store it.
    EXPECT_EQ(ui->CollectCurrentData(0).alpha, 0.75f);
    EXPECT_TRUE(ui->data.empty());
}

}  // namespace

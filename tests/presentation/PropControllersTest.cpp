/*
 * Exercises the salon's clickable props and the animation switcher on small made-up skeletons with
 * sounds of constant level. Most tests call OnMouseDown directly and read the animation name from
 * the skeleton's track, while the last one sends a screen press through the camera and collider to
 * the same handler. Animation and sound lengths are picked against a frame of 1/60 s, so the frame
 * counts decide whether a press meets a playing sound, a running click or a prop back at rest.
 * Changing a length means working out those counts again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioFrames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/render/Camera.h"
#include "src/presentation/AnimatedObjectController.h"
#include "src/presentation/AnimationsSwitcher.h"
#include "src/presentation/VendingMachineController.h"
#include "support/SkeletonFixture.h"

using namespace engine;
using audio_testing::ConstantClip;
using audio_testing::StepFrame;
using audio_testing::StepFrames;
using hairsalon::AnimatedObjectController;
using hairsalon::AnimationsSwitcher;
using hairsalon::VendingMachineController;

namespace {

class PropControllersTest : public audio_testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // An entry is a base name, a count and a length in seconds. A count of 3 makes Click_01 to
        // Click_03, while 0 makes one animation with the bare name.
        testing_support::AddTestSkeleton("clock", {{"Idle", 0, 1.0f}, {"tickTock", 0, 0.25f}, {"Click", 3, 0.5f}});
        testing_support::AddTestSkeleton("machine", {{"Idle", 0, 1.0f},
                                                     {"Click", 3, 0.5f},
                                                     {"Click_01_loop", 0, 0.5f},
                                                     {"Click_02_loop", 0, 0.5f},
                                                     {"Click_01_end", 0, 0.5f},
                                                     {"Click_02_end", 0, 0.5f}});
    }

    SkeletonAnimation* Prop(const char* name, const char* skeleton) {
        Node* n = Node::Create(name);
        return n->AddComponent<SkeletonAnimation>(SkeletonAnimation::Settings{.skeletonData = skeleton, .skins = {}});
    }
    // The node takes the sound's name, which matches an animation's name, so a test can look up
    // the source that belongs to the animation on show.
    AudioSource* Sound(Node& parent, const std::string& name, double seconds) {
        auto* s = Node::Create(name, &parent)->AddComponent<AudioSource>();
        s->SetClip(ConstantClip(name, seconds));
        return s;
    }
    // Needs an animation on the track, as the current entry is dereferenced unchecked. Call it
    // after the frame in which the prop starts.
    static std::string Name(SkeletonAnimation* a, int track = 0) {
        return std::string(a->state()->GetCurrent(track)->name(*a->data()));
    }
};

}  // namespace

TEST_F(PropControllersTest, ClockTicksOnTrackOneAndAClickReturnsToIdle) {
    auto* anim = Prop("Clock", "clock");
    auto* clock = anim->node().AddComponent<AnimatedObjectController>();
    for (const char* n : {"Click_01", "Click_02", "Click_03"}) clock->animationSounds.emplace_back(Sound(anim->node(), n, 0.3));
    StepFrame();
    EXPECT_EQ(Name(anim, 1), "tickTock");
    EXPECT_EQ(Name(anim), "Idle");
    clock->OnMouseDown();
    const std::string click = Name(anim);
    ASSERT_TRUE(click.starts_with("Click_0")) << click;
    EXPECT_TRUE(Node::Find(click)->GetComponent<AudioSource>()->isPlaying());
    // Ignored while its sound plays; the ticking passes (every 0.25 s) do not cut the click.
    clock->OnMouseDown();
    EXPECT_EQ(Name(anim), click);
    // 25 frames are about 0.42 s: the 0.3 s sound is over but the 0.5 s click is not. The next 8
    // bring it to 0.55 s, past the end of the click.
    StepFrames(25);
    EXPECT_EQ(Name(anim), click);
    StepFrames(8);
    EXPECT_EQ(Name(anim), "Idle");
    EXPECT_EQ(Name(anim, 1), "tickTock");
    StepFrames(10);  // the sound is over: the next click is a different one
    clock->OnMouseDown();
    EXPECT_NE(Name(anim), click);
}

TEST_F(PropControllersTest, VendingMachineOpensLoopsAndEndsNumberThreeHasNoLoop) {
    auto* anim = Prop("VendingMachine", "machine");
    auto* vm = anim->node().AddComponent<VendingMachineController>();
    // The sounds last 0.2 s against 0.5 s for the animations, so a second press is ignored early
    // in the opening, yet no sound is left to block one after 31 frames.
    for (const char* n : {"Click_01", "Click_02", "Click_03", "Click_01_loop", "Click_02_loop", "Click_01_end", "Click_02_end"})
        vm->animationSounds.emplace_back(Sound(anim->node(), n, 0.2));
    auto* fx = Node::Create("Effects", &anim->node())->AddComponent<AudioSource>();
    vm->effectsAudioSource = fx;
    StepFrame();
    EXPECT_EQ(Name(anim), "Idle");
    std::vector<int> numbersSeen;
    bool sawThree = false, sawLoop = false;
    // The controller picks the number, so the test goes on until it has met both number three and
    // one that loops, with 12 rounds as the limit.
    for (int round = 0; round < 12 && !(sawThree && sawLoop); ++round) {
        vm->OnMouseDown();
        const std::string opening = Name(anim);
        // Click_01 has 8 characters, so the length rules out the longer loop and end names.
        ASSERT_TRUE(opening.size() == 8 && opening.starts_with("Click_0")) << opening;
        EXPECT_FALSE(fx->loop());
        vm->OnMouseDown();  // the opening's sound still plays: ignored
        EXPECT_EQ(Name(anim), opening);
        // 31 frames are just over the 0.5 s of the opening. By then number three is back at rest
        // without another press, while the others have moved on to their loop.
        StepFrames(31);
        if (vm->animIndex == 3) {
            sawThree = true;
            EXPECT_EQ(Name(anim), "Idle");
            StepFrames(5);
            continue;
        }
        sawLoop = true;
        EXPECT_EQ(Name(anim), opening + "_loop");
        EXPECT_TRUE(fx->isPlaying() && fx->loop());
        // A full second is two passes of the 0.5 s loop, enough to show that a completed pass does
        // not end it.
        StepFrames(60);  // loops on until pressed
        EXPECT_EQ(Name(anim), opening + "_loop");
        vm->OnMouseDown();  // a loop may be interrupted
        EXPECT_EQ(Name(anim), opening + "_end");
        EXPECT_FALSE(fx->loop());
        StepFrames(31);
        EXPECT_EQ(Name(anim), "Idle");
    }
    EXPECT_TRUE(sawThree);
    EXPECT_TRUE(sawLoop);
}

TEST_F(PropControllersTest, SwitcherStepsThroughTheStoredOrderAndWrapsOnAnEmptyCall) {
    auto* anim = Prop("Lab", "clock");
    auto* sw = anim->node().AddComponent<AnimationsSwitcher>();
    sw->skeletonAnimation = anim;
    StepFrame();
    EXPECT_EQ(sw->animations, (std::vector<std::string>{"Idle", "tickTock", "Click_01", "Click_02", "Click_03"}));
    std::vector<std::string> shown;
    // Seven calls for five animations: four reach the last, the fifth leaves Click_03 in place,
    // and two more show that Idle gets its turn after the wrap although the first call skipped it.
    for (int i = 0; i < 7; ++i) {
        sw->PlayNextAnimation();
        shown.push_back(Name(anim));
    }
    // From 1 to the last, then a call that only wraps, then from 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"tickTock", "Click_01", "Click_02", "Click_03", "Click_03", "Idle",
                                               "tickTock"}));
}

TEST_F(PropControllersTest, APressOnTheCollidersTopmostNodeReachesItsHandler) {
    Node* cam = Node::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 0, -10});
    // The size is half the view's height, so 10 units fill 1000 pixels and one unit is 100 pixels.
    cam->AddComponent<Camera>()->orthographicSize = 5;
    Input::SetScreenSize(1000, 1000);
    auto* anim = Prop("Clock", "clock");
    anim->node().transform().SetLocalPosition({2, 0, 0});
    anim->node().AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* clock = anim->node().AddComponent<AnimatedObjectController>();
    StepFrame();
    // World (2, 0) is 700, 500 on a 1000-pixel screen showing 10 units.
    Input::QueuePointerDown({100, 500});
    // Pixel 100 is (100 - 500) / 100 = -4 in the world, six units left of the clock, so this press
    // must not reach it.
    StepFrame();
    EXPECT_EQ(Name(anim), "Idle");
    // The pointer is let go first, so that the press on the clock counts as a new one.
    Input::QueuePointerUp({100, 500});
    StepFrame();
    Input::QueuePointerDown({700, 500});
    StepFrame();
    EXPECT_EQ(ColliderPointer::hovered(), &anim->node());
    EXPECT_TRUE(Name(anim).starts_with("Click_")) << Name(anim);
    EXPECT_FALSE(clock->animFinished);
}

/*
 * Drives a button's press and release through an EventTrigger and watches the tweens that follow
 * on its node. The fixture builds the node with a start scale of (2, 2, 1), a tween list and a
 * trigger, all inside one batch, so the ButtonAnimator finds them when it is enabled. Tests then
 * invoke PointerDown or PointerUp by hand and step frames until the transform has moved. The tween
 * list handed to Make decides the case: empty, and the default scale tweens are built; filled, and
 * the entries are kept.
 */
#include "src/presentation/ButtonAnimator.h"

#include <gtest/gtest.h>

#include "engine/anim/Tweener.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/EventTrigger.h"
#include "src/presentation/TweenAnimator.h"
#include "support/FrameDriver.h"

using namespace engine;
using hairsalon::ButtonAnimator;
using hairsalon::TweenAnimator;
using hairsalon::TweenData;
using testing_support::StepFrames;

namespace {

class ButtonAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetEngine(); }
    void TearDown() override { testing_support::ResetEngine(); }

    // A button as a scene builds it: its parts first, then enabled together.
    ButtonAnimator* Make(std::vector<TweenData> entries = {}) {
        // The return value is made before the batch is destroyed, and the batch closes before the
        // caller gets the pointer, so tests can check the finished setup without stepping a frame.
        World::Batch batch;
        node = Node::Create("button");
        node->transform().SetLocalScale({2, 2, 1});
        animator = node->AddComponent<TweenAnimator>();
        animator->data = std::move(entries);
        trigger = node->AddComponent<EventTrigger>();
        // Stands for an entry made in the scene, so a test can tell whether setup kept it or
        // replaced it.
        trigger->AddEntry(EventTriggerType::PointerClick, [this](const PointerEventData&) { ++sceneClicks; });
        return node->AddComponent<ButtonAnimator>();
    }
    void Press() { trigger->Invoke(EventTriggerType::PointerDown, {}); }
    void Release() { trigger->Invoke(EventTriggerType::PointerUp, {}); }
    Vec3 Scale() const { return node->transform().localScale(); }

    Node* node = nullptr;
    TweenAnimator* animator = nullptr;
    EventTrigger* trigger = nullptr;
    int sceneClicks = 0;
};

TEST_F(ButtonAnimatorTest, WithoutEntriesItBuildsThePressAndReleaseTweens) {
    ButtonAnimator* b = Make();
    EXPECT_TRUE(b->setupCompleted);
    EXPECT_EQ(b->tweenAnimator.get(), animator);
    EXPECT_EQ(b->eventTrigger.get(), trigger);
    ASSERT_EQ(animator->data.size(), 2u);
    const TweenData& down = animator->data[0];
    const TweenData& up = animator->data[1];
    EXPECT_TRUE(down.changeScale && down.doNotWaitForComplete && !down.move);
    // The press scale is 0.8 of the start scale on all axes: 2 * 0.8 = 1.6 and 1 * 0.8 = 0.8.
    // Release goes back to the start scale itself, not to 1.
    EXPECT_EQ(down.scale, Vec3(1.6f, 1.6f, 0.8f));
    EXPECT_EQ(down.duration, 0.3f);
    EXPECT_EQ(down.easeType, Ease::OutQuart);
    EXPECT_TRUE(up.changeScale && up.doNotWaitForComplete);
    EXPECT_EQ(up.scale, Vec3(2, 2, 1));
    EXPECT_EQ(up.easeType, Ease::OutBounce);

    // The trigger's scene entries are replaced by press and release.
    ASSERT_EQ(trigger->entries().size(), 2u);
    EXPECT_FALSE(trigger->Handles(EventTriggerType::PointerClick));
    Press();
    // Nine frames at 60 a second are 0.15 s, half of the 0.3 s press, so the release below arrives
    // in mid-tween.
    StepFrames(9);
    EXPECT_LT(Scale().x, 2.0f);
    Release();  // interrupts the press
    EXPECT_EQ(animator->GetCurrentTweenState(), 1);
    StepFrames(20);
    EXPECT_EQ(Scale(), Vec3(2, 2, 1));
    EXPECT_EQ(sceneClicks, 0);
}

TEST_F(ButtonAnimatorTest, ExistingEntriesAreUsedUnchanged) {
    TweenData spin, back;
    spin.rotate = true;
    spin.rotation = {0, 0, 90};
    spin.duration = 0.2f;
    back.rotate = back.doNotWaitForComplete = true;
    back.duration = 0.2f;
    // The range of the turn is chosen so that 12 frames cover the 0.2 s duration: the angle
    // reaches 90, and after release it comes back to 0, as back sets no rotation of its own.
    Make({spin, back});
    ASSERT_EQ(animator->data.size(), 2u);
    EXPECT_FALSE(animator->data[0].changeScale);
    EXPECT_EQ(animator->data[0].rotation, Vec3(0, 0, 90));
    Press();
    StepFrames(12);
    EXPECT_NEAR(node->transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(Scale(), Vec3(2, 2, 1));
    Release();
    StepFrames(12);
    EXPECT_NEAR(node->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(ButtonAnimatorTest, WiresOnlyOnTheFirstEnable) {
    Make();
    node->SetActive(false);
    trigger->AddEntry(EventTriggerType::PointerClick, [this](const PointerEventData&) { ++sceneClicks; });
    node->SetActive(true);
    // Two entries come from the first enable and one was added while the node was inactive. Wiring
    // again would replace the list and leave two.
    EXPECT_EQ(trigger->entries().size(), 3u);
}

TEST_F(ButtonAnimatorTest, MissingPartsAndFarIndicesDoNotCrash) {
    ButtonAnimator *bare = nullptr, *noTrigger = nullptr;
    TweenAnimator* a = nullptr;
    {
        World::Batch batch;
        bare = Node::Create("bare")->AddComponent<ButtonAnimator>();
        Node* n = Node::Create("noTrigger");
        a = n->AddComponent<TweenAnimator>();
        noTrigger = n->AddComponent<ButtonAnimator>();
        // Beyond the two default entries: the list grows to reach it.
        noTrigger->mouseUpAnimationIndex = 3;
    }
    EXPECT_TRUE(bare->setupCompleted);
    EXPECT_TRUE(noTrigger->setupCompleted);
    // Index 3 needs four slots. The press tween goes to slot 0 and the release tween to slot 3,
    // while slot 1 shows that the filler between them scales nothing.
    ASSERT_EQ(a->data.size(), 4u);
    EXPECT_TRUE(a->data[0].changeScale);
    EXPECT_FALSE(a->data[1].changeScale);
    EXPECT_TRUE(a->data[3].changeScale);
}

}  // namespace

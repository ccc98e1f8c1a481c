// SetPositionToCenter and ScaleChanger: the small companions of the tween animator.
#include <gtest/gtest.h>

#include "engine/anim/Tweener.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "src/presentation/ScaleChanger.h"
#include "src/presentation/SetPositionToCenter.h"
#include "src/presentation/TweenAnimator.h"
#include "support/FrameDriver.h"

using namespace engine;
using hairsalon::ScaleChanger;
using hairsalon::SetPositionToCenter;
using hairsalon::TweenAnimator;
using hairsalon::TweenData;

namespace {

// Checks the star's flight set-up and the scale setter on real nodes, with the engine reset before
// and after each case so that no node leaks into the next. Components are added inside a
// World::Batch, and the fields they read are filled before it closes. The results checked
// afterwards depend on those fields, so start-up has to wait for the end of the batch.
class TweenHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetEngine(); }
    void TearDown() override { testing_support::ResetEngine(); }
};

TEST_F(TweenHelpersTest, TheStarFliesFromInFrontOfTheCameraToItsDestination) {
    Node* cam = Node::Create("Main Camera");
    cam->transform().SetLocalPosition({1, 2, -10});
    Node* holder = Node::Create("StarsHolder");
    // The parent's offset tells local from world space: the destination's local x is 3, while its
    // world x is 103.
    holder->transform().SetLocalPosition({100, 0, 0});
    Node* destination = Node::Create("Destination", holder);
    destination->transform().SetLocalPosition({3, 4, 0});
    Node* star = nullptr;
    SetPositionToCenter* s = nullptr;
    {
        World::Batch batch;
        star = Node::Create("Star");
        star->AddComponent<TweenAnimator>()->data.assign(2, TweenData{});
        s = star->AddComponent<SetPositionToCenter>();
        s->camTransform = cam;
        s->starDestination = destination;
        s->finalScale = 0.5f;
    }
    auto* a = star->GetComponent<TweenAnimator>();
    EXPECT_EQ(s->tweenAnimator.get(), a);
    // The destination's local position, as the star's own.
    EXPECT_EQ(a->data[0].position, Vec3(3, 4, 0));
    EXPECT_EQ(a->data[0].scale, Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(a->data[1].scale, Vec3(1, 1, 1));

    s->SetStartingPos();
    EXPECT_EQ(star->transform().position(), Vec3(1, 2, -5));
    // The start lies 5 units along the camera's forward axis. Unturned, that takes z from -10 to
    // -5; after a yaw of 90 degrees forward is +x, so x becomes 1 + 5 = 6 and z stays at -10.
    cam->transform().SetLocalEulerAngles({0, 90, 0});
    s->SetStartingPos();
    Vec3 p = star->transform().position();
    EXPECT_NEAR(p.x, 6.0f, 1e-4f);
    EXPECT_NEAR(p.z, -10.0f, 1e-4f);
}

TEST_F(TweenHelpersTest, AStarWithoutEntriesOrCameraIsLeftAlone) {
    World::Batch batch;
    Node* star = Node::Create("Star");
    star->AddComponent<TweenAnimator>();
    auto* s = star->AddComponent<SetPositionToCenter>();
    // Neither camTransform nor starDestination is set and the animator's data is empty, so the
    // call must return without moving the star.
    s->SetStartingPos();
    EXPECT_EQ(star->transform().position(), Vec3(0, 0, 0));
}

TEST_F(TweenHelpersTest, ScaleChangerSetsItsScaleOnEveryEnable) {
    Node* n = Node::Create("Icon");
    ScaleChanger* c = nullptr;
    {
        World::Batch batch;
        c = n->AddComponent<ScaleChanger>();
        c->onEnableScale = {0.5f, 0.5f, 1};
    }
    EXPECT_EQ(n->transform().localScale(), Vec3(0.5f, 0.5f, 1));
    // A direct change leaves onEnableScale as it was, which is why switching the node off and on
    // brings back 0.5 and not 2.
    c->ChangeScaleTo({2, 2, 2});
    EXPECT_EQ(n->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(c->onEnableScale, Vec3(0.5f, 0.5f, 1));
    n->SetActive(false);
    n->SetActive(true);
    EXPECT_EQ(n->transform().localScale(), Vec3(0.5f, 0.5f, 1));
}

}  // namespace

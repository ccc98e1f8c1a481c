// Fixed steps from the accumulator, forces for exactly one step, pose write-back and follow.
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Checks how frame time turns into fixed 0.02 s steps and what one step does to bodies and their
// nodes. Frame() feeds time to an accumulator that may yield no step, one or several, while
// Steps() runs whole steps. Forces wait for the next step and then expire. Poses pass both ways: a
// step writes a moving body's pose to its node, and a node moved by code takes its body along.
struct StepCase {
    const char* name;
    std::vector<float> frames;
    // Runs parallel to `frames`: entry i is the number of steps frame i should take, so both lists
    // need the same length.
    std::vector<int> expectedSteps;
};

class SteppingTest : public PhysicsTest {};

TEST_F(SteppingTest, TakesFixedStepsFromTheAccumulator) {
    const StepCase cases[] = {
        {"one step's worth", {0.02f}, {1}},
        {"tenth of a second", {0.1f}, {5}},
        {"long frame is capped and its rest dropped", {0.5f, 0.01f}, {5, 0}},
        {"remainder carries over", {0.05f, 0.01f}, {2, 1}},
        {"short frames accumulate", {0.01f, 0.01f, 0.01f}, {0, 1, 0}},
        {"bad frame times step nothing", {NAN, -1.0f, INFINITY}, {0, 0, 0}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the accumulator, so that time left over from one case cannot add a step to the
        // next. In the carry-over case 0.05 s gives two steps and keeps 0.01 s, which the next
        // 0.01 s completes to a third.
        Physics2D::Reset();
        for (size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(Frame(c.frames[i]), c.expectedSteps[i]) << "frame " << i;
    }
}

TEST_F(SteppingTest, SixtyHertzFramesStepZeroOrOnceAndFiftyTimesASecond) {
    for (int i = 0; i < 60; ++i) {
        // A frame of about 0.0167 s is shorter than a step, so it can complete one at most. Sixty
        // of them make 1 s, or 50 steps, and rounding in the sum must not lose the last.
        int n = Frame(1.0f / 60.0f);
        EXPECT_TRUE(n == 0 || n == 1) << "frame " << i << " took " << n;
    }
    EXPECT_EQ(Physics2D::stepCount(), 50);
}

TEST_F(SteppingTest, ForceAddedOnceActsOnExactlyOneStep) {
    Node* n = Node::Create("Body");
    RigidBody2D* rb = Body(n, Floating(2.0f));
    rb->AddForce({10.0f, 0.0f});
    // Half a step's time only fills the accumulator; the force has to survive this frame and act
    // in the next.
    EXPECT_EQ(Frame(0.01f), 0);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0.0f) << "no step yet, no effect yet";
    EXPECT_EQ(Frame(0.01f), 1);
    // A force of 10 on a mass of 2 for 0.02 s gives a speed of 0.1.
    const float once = 10.0f / 2.0f * Time::fixedDeltaTime();
    EXPECT_NEAR(rb->velocity().x, once, 1e-6f);
    EXPECT_EQ(Frame(0.04f), 2);
    EXPECT_NEAR(rb->velocity().x, once, 1e-6f) << "the force was cleared after its step";

    rb->AddTorque(1.0f);
    // Three steps run but only the first may accelerate. The default inertia is 0.5 · 2 · 0.1² =
    // 0.01, so a torque of 1 gives 100 rad/s², then 2 rad/s, or about 114.6°/s.
    Steps(3);
    const float alpha = 1.0f / rb->inertia();  // rad/s² for one step
    EXPECT_NEAR(rb->angularVelocity(), alpha * Time::fixedDeltaTime() * 180.0f / 3.14159265f, 1e-2f);
}

TEST_F(SteppingTest, NonFiniteInputIsRefusedWithALogLine) {
    Node* n = Node::Create("Body");
    RigidBody2D* rb = Body(n, Floating());
    rb->AddForce({NAN, 0});
    rb->AddTorque(INFINITY);
    rb->SetMass(-1.0f);
    Steps(1);
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
    // One warning for each refused call. The mass of -1 is finite but refused as well, and the
    // earlier value stays.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(SteppingTest, DynamicBodyWritesWorldPoseBackKeepingScaleAndZ) {
    Node* parent = Node::Create("Parent");
    parent->transform().SetPosition({1, 2, 0});
    // The parent is shifted and turned, so writing the world pose back has to convert it into the
    // parent's space; copying it straight into the local pose would fail the checks below.
    parent->transform().SetLocalEulerAngles({0, 0, 30});
    Node* n = Node::Create("Body", parent);
    n->transform().SetLocalPosition({0.5f, 0, 4.0f});
    n->transform().SetLocalScale({2, 3, 1});
    const float worldZ = n->transform().position().z;
    RigidBody2D* rb = Body(n, Floating());
    rb->SetVelocity({1.0f, -2.0f});
    rb->SetAngularVelocity(90.0f);
    Steps(7);  // crosses no wrap yet; a second run below crosses 360
    // The body starts at 30° and turns 1.8° per step. The first round sees 42.6° after 7 steps;
    // the second comes 200 steps later, a full turn on, and has to read 42.6° again instead of
    // 402.6°.
    for (int round = 0; round < 2; ++round) {
        const Vec3 p = n->transform().position();
        EXPECT_NEAR(p.x, rb->position().x, 1e-5f);
        EXPECT_NEAR(p.y, rb->position().y, 1e-5f);
        EXPECT_NEAR(p.z, worldZ, 1e-5f);
        EXPECT_NEAR(n->transform().eulerAngles().z, rb->rotation(), 1e-3f);
        const Vec3 s = n->transform().lossyScale();
        EXPECT_NEAR(s.x, 2.0f, 1e-5f);
        EXPECT_NEAR(s.y, 3.0f, 1e-5f);
        Steps(200);  // 4 s at 90°/s: past 360
    }
    EXPECT_GE(rb->rotation(), 0.0f);
    EXPECT_LT(rb->rotation(), 360.0f);
}

struct FollowCase {
    RigidBody2D::BodyType type;
    const char* name;
};

TEST_F(SteppingTest, NodeMovedByCodeMovesItsBody) {
    const FollowCase cases[] = {{RigidBody2D::BodyType::Dynamic, "dynamic"},
                                {RigidBody2D::BodyType::Kinematic, "kinematic"},
                                {RigidBody2D::BodyType::Static, "static"}};
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each body type starts in an empty scene and world.
        SceneManager::Reset();
        Physics2D::Reset();
        Node* n = Node::Create("Body");
        RigidBody2D::Settings s = Floating();
        s.type = c.type;
        RigidBody2D* rb = Body(n, s);
        Steps(2);
        n->transform().SetPosition({3, -1, 0});
        n->transform().SetEulerAngles({0, 0, 350});
        // The body takes over the node's new pose during this step, not at the moment the node is
        // moved.
        Steps(1);
        EXPECT_NEAR(rb->position().x, 3.0f, 1e-4f);
        EXPECT_NEAR(rb->position().y, -1.0f, 1e-4f);
        EXPECT_NEAR(rb->rotation(), 350.0f, 1e-2f);
        EXPECT_NEAR(n->transform().position().x, 3.0f, 1e-4f) << "the node stays where code put it";
        // Following is not a push: nothing moves afterwards.
        Steps(3);
        EXPECT_NEAR(rb->position().x, 3.0f, 1e-4f);
        // A body dragged along by a velocity that was left in place would keep drifting and fail
        // here.
        EXPECT_NEAR(rb->velocity().Length(), 0.0f, 1e-4f);
    }
}

TEST_F(SteppingTest, KinematicBodyKeepsItsOwnVelocityAndCarriesItsNode) {
    Node* n = Node::Create("Body");
    RigidBody2D::Settings s;
    s.type = RigidBody2D::BodyType::Kinematic;
    RigidBody2D* rb = Body(n, s);
    rb->SetVelocity({1, 0});
    Steps(10);
    // Ten steps of 0.02 s at speed 1 make 0.2.
    EXPECT_NEAR(n->transform().position().x, 0.2f, 1e-4f);
    n->transform().SetPosition({5, 0, 0});
    Steps(1);
    // Exactly 5 and not 5.02: in the step that follows the node, the body's own velocity adds no
    // distance.
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f) << "moved to the node during the step";
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f) << "and its own velocity is back";
}

TEST_F(SteppingTest, DeactivatedBodyStopsAndComesBackAtItsNodePose) {
    Node* n = Node::Create("Body");
    RigidBody2D* rb = Body(n);
    Steps(5);
    n->SetActive(false);
    // Checked without a step, so deactivation has to take effect at once.
    EXPECT_FALSE(rb->simulated());
    const Vec3 before = n->transform().position();
    Steps(5);
    EXPECT_EQ(n->transform().position(), before);
    n->transform().SetPosition({7, 7, 0});
    n->SetActive(true);
    // Again no step in between: the body has to be back in the world, at the pose its node was
    // given while inactive, as soon as the node is active.
    ASSERT_TRUE(rb->simulated());
    EXPECT_NEAR(rb->position().x, 7.0f, 1e-5f);
    EXPECT_NEAR(rb->position().y, 7.0f, 1e-5f);
    // The speed gained by falling before the deactivation must not come back.
    EXPECT_EQ(rb->velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace physics_test

// Explicit mass and inertia, with and without colliders.
#include "PhysicsFixture.h"
#include "engine/physics/CircleCollider2D.h"

namespace physics_test {
namespace {

// Checks the mass and moment of inertia a RigidBody2D reports from its settings, after changes at
// run time and once a collider is attached. The bodies are Floating(), so gravity and angular drag
// cannot blur the motion that shows which mass the solver really uses.
class BodyMassTest : public PhysicsTest {};

TEST_F(BodyMassTest, BareBodyKeepsItsMassAndCanTurn) {
    constexpr float r = RigidBody2D::kDefaultInertiaRadius;
    struct Case {
        const char* name;
        float mass;
        float inertia;  // settings value
        bool frozen;
        float expectedInertia;
    } cases[] = {
        {"default inertia", 2.0f, 0.0f, false, 0.5f * 2.0f * r * r},
        {"explicit inertia", 0.2f, 0.3f, false, 0.3f},
        {"frozen rotation", 1.0f, 0.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RigidBody2D::Settings s = Floating(c.mass);
        s.inertia = c.inertia;
        s.freezeRotation = c.frozen;
        RigidBody2D* rb = Body(Node::Create(c.name), s);
        EXPECT_FLOAT_EQ(rb->mass(), c.mass);
        EXPECT_NEAR(rb->inertia(), c.expectedInertia, 1e-7f);
    }
}

TEST_F(BodyMassTest, SetMassAndFreezeKeepTheMassDataRight) {
    RigidBody2D* rb = Body(Node::Create("Body"), Floating(1.0f));
    rb->SetMass(0.2f);
    EXPECT_FLOAT_EQ(rb->mass(), 0.2f);
    // With r = 0.1 the disc formula m·r²/2 gives 0.001, so the inertia has to follow the new mass;
    // the old mass of 1 would have left 0.005.
    EXPECT_NEAR(rb->inertia(), 0.5f * 0.2f * 0.01f, 1e-7f);
    rb->SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(rb->inertia(), 0.0f);
    rb->SetFreezeRotation(false);
    EXPECT_NEAR(rb->inertia(), 0.5f * 0.2f * 0.01f, 1e-7f) << "unfreezing must not leave Box2D's unit mass";
    rb->AddForce({1, 0});
    Steps(1);
    // A force of 1 on a mass of 0.2 over one 0.02 s step gives a speed of 0.1.
    EXPECT_NEAR(rb->velocity().x, 1.0f / 0.2f * Time::fixedDeltaTime(), 1e-5f);
}

TEST_F(BodyMassTest, ColliderShapesTheInertiaButNotTheMass) {
    Node* n = Node::Create("Body");
    RigidBody2D* rb = Body(n, Floating(3.0f));
    n->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
    // The circle's own radius now counts: 0.5 · 3 · 0.5² = 0.375.
    EXPECT_NEAR(rb->inertia(), 0.5f * 3.0f * 0.25f, 1e-5f);
}

}  // namespace
}  // namespace physics_test

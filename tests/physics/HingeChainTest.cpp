// Hanging chains of bare bodies joined by hinges whose anchors follow the node scale.
#include <cmath>
#include <string>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Builds a hanging chain of 13 collider-free bodies and checks that its hinges hold while the
// nodes are scaled, pushed, moved, switched off and switched on again. MakeChain() creates the
// nodes and bodies first and joins them afterwards, since each hinge needs the body at its far
// end. Smaller tests at the end cover a single hinge between two bodies, one pinned to the world
// and one on a node without a body.
constexpr int kPoints = 13;
constexpr float kSpacing = 0.35f;

// A strand as the rig lays it out: a kinematic "Root", then points "1".."13"
// each the child of the one before, laid out along +x and turned to hang down.
struct Chain {
    Node* strand = nullptr;
    Node* root = nullptr;
    std::vector<Node*> points;

    // Straight-line distance from root to last point, so it equals the chain's length only while
    // the chain hangs straight. Point 1 sits on the root, which leaves 12 gaps: 12 · 0.35 = 4.2.
    float Length() const {
        return Vec2::Distance(root->transform().position().xy(), points.back()->transform().position().xy());
    }
};

// The strand is turned by -90°, so local +x points down in the world and the chain starts out
// already hanging. The root is kinematic: gravity does not pull it, and it holds up the dynamic
// points below.
Chain MakeChain(Vec2 at = {0, 10}) {
    Chain c;
    c.strand = Node::Create("Strand");
    c.strand->transform().SetPosition(Vec3(at));
    c.strand->transform().SetLocalEulerAngles({0, 0, -90});
    c.root = Node::Create("Root", c.strand);
    RigidBody2D::Settings rootSettings;
    rootSettings.type = RigidBody2D::BodyType::Kinematic;
    c.root->AddComponent<RigidBody2D>(rootSettings);
    Node* parent = c.root;
    for (int i = 0; i < kPoints; ++i) {
        Node* p = Node::Create(std::to_string(i + 1), parent);
        p->layer = Physics2D::kHairLayer;
        // The first point coincides with the root; each later one is offset by one spacing from
        // its parent.
        p->transform().SetLocalPosition({i == 0 ? 0.0f : kSpacing, 0, 0});
        RigidBody2D::Settings s;
        s.linearDrag = 2.0f;
        s.angularDrag = 2.0f;
        p->AddComponent<RigidBody2D>(s);
        c.points.push_back(p);
        parent = p;
    }
    // The hinge goes on the upper node. Its anchor is the lower node's local position, which is a
    // point in the upper node's own space and therefore follows that node's scale.
    auto join = [](Node* from, Node* to) {
        from->AddComponent<HingeJoint2D>(HingeJoint2D::Settings{
            .connectedBody = to->GetComponent<RigidBody2D>(),
            .anchor = to->transform().localPosition().xy(),
            .autoConfigureConnectedAnchor = false,
        });
    };
    join(c.root, c.points.front());
    // Joins neighbours only, so the last point carries no hinge.
    for (int i = 0; i + 1 < kPoints; ++i) join(c.points[i], c.points[i + 1]);
    return c;
}

class HingeChainTest : public PhysicsTest {};

TEST_F(HingeChainTest, HangsItsLengthAndFollowsTheScale) {
    Chain c = MakeChain();
    const float full = (kPoints - 1) * kSpacing;
    // The cases run in order on one chain and each scale stays set, so the two cases that restore
    // full length depend on the ones before them.
    struct Case {
        const char* name;
        int point;  // index of the point whose local x scale is set
        // Children inherit the scale. Half scale on point 1 shrinks every gap, giving 2.1. Zero on
        // point 7 (index 6) collapses the gaps below it and leaves the six above, also 2.1.
        float scaleX;
        float expectedLength;
    } cases[] = {
        {"full length", 0, 1.0f, full},
        {"whole chain at half scale", 0, 0.5f, full * 0.5f},
        {"back to full scale", 0, 1.0f, full},
        {"cut to nothing from point 7 on", 6, 0.0f, 6 * kSpacing},
        {"grown back", 6, 1.0f, full},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.points[static_cast<size_t>(k.point)]->transform().SetLocalScale({k.scaleX, 1, 1});
        for (int f = 0; f < 40; ++f) Frame(0.1f);  // 4 s
        EXPECT_NEAR(c.Length(), k.expectedLength, 0.03f * full);
        // It hangs straight down from the root, tip at the bottom.
        const Vec3 tip = c.points.back()->transform().position();
        EXPECT_NEAR(tip.x, 0.0f, 0.02f);
        EXPECT_LT(tip.y, 10.0f + 1e-3f);
        // The strand's -90° reads as 270° here.
        EXPECT_NEAR(c.points.front()->transform().eulerAngles().z, 270.0f, 1.0f);
    }
    // The stored anchors never changed.
    EXPECT_EQ(c.points[5]->GetComponent<HingeJoint2D>()->anchor(), Vec2(kSpacing, 0));
}

TEST_F(HingeChainTest, SwingsWhenPushedAndRootFollowsTheHead) {
    Chain c = MakeChain();
    Steps(20);
    for (int step = 0; step < 5; ++step) {
        // A force lasts for one step, so it has to be added again before each one.
        for (Node* p : c.points) p->GetComponent<RigidBody2D>()->AddForce({20.0f, 0});
        Steps(1);
    }
    EXPECT_GT(c.points.back()->transform().position().x, 0.05f) << "pushed to the right";
    EXPECT_LT(c.points.front()->transform().eulerAngles().z, 359.0f);

    // Moving the head (the strand node) carries the whole chain along.
    c.strand->transform().SetPosition({5, 10, 0});
    // Six seconds let the swing caused by the jump die down. The root has to arrive almost
    // exactly, while the tip is given a wider tolerance.
    for (int f = 0; f < 60; ++f) Frame(0.1f);
    EXPECT_NEAR(c.root->transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(c.points.back()->transform().position().x, 5.0f, 0.05f);
    EXPECT_NEAR(c.Length(), (kPoints - 1) * kSpacing, 0.1f);
}

TEST_F(HingeChainTest, DeactivatedStrandStopsAndReconnectsWhenBack) {
    Chain c = MakeChain();
    Steps(50);
    c.strand->SetActive(false);
    const Vec3 tipBefore = c.points.back()->transform().position();
    // Deactivating the strand node has to reach the bodies on its descendants without a step in
    // between.
    for (Node* p : c.points) EXPECT_FALSE(p->GetComponent<RigidBody2D>()->simulated());
    EXPECT_FALSE(c.points[0]->GetComponent<HingeJoint2D>()->connected());
    Steps(50);
    // Compared exactly, because nothing may write to the poses while the bodies are off.
    EXPECT_EQ(c.points.back()->transform().position(), tipBefore);

    c.strand->SetActive(true);
    Steps(1);
    // Leaves out the last point, which has no hinge to fetch.
    for (size_t i = 0; i + 1 < c.points.size(); ++i)
        EXPECT_TRUE(c.points[i]->GetComponent<HingeJoint2D>()->connected()) << "point " << i + 1;
    Steps(100);
    EXPECT_NEAR(c.Length(), (kPoints - 1) * kSpacing, 0.03f * (kPoints - 1) * kSpacing) << "still one chain";
}

TEST_F(HingeChainTest, JointGoesWithEitherBodyAndReturnsWithIt) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    b->transform().SetPosition({1, 0, 0});
    Body(a, Floating());
    RigidBody2D* rbB = Body(b, Floating());
    auto* j = a->AddComponent<HingeJoint2D>();
    j->SetConnectedBody(rbB);
    j->SetAnchor({1, 0});
    EXPECT_TRUE(j->connected());
    // A's anchor (1, 0) lies at world x = 1, which is B's own origin, so the anchor on B's side
    // comes out as 0.
    EXPECT_NEAR(j->connectedAnchor().x, 0.0f, 1e-5f) << "auto-configured from the world anchor";

    rbB->SetEnabled(false);
    EXPECT_FALSE(j->connected());
    rbB->SetEnabled(true);
    Steps(1);
    EXPECT_TRUE(j->connected());

    // Unlike disabling, this removes the body for good, so the hinge has to stay disconnected
    // after the step.
    DestroyImmediate(rbB);
    Steps(1);
    EXPECT_FALSE(j->connected());
}

TEST_F(HingeChainTest, WorldJointPinsABodyAtTheWorldPoint) {
    Node* n = Node::Create("Pendulum");
    n->transform().SetPosition({1, 0, 0});
    Body(n);
    auto* j = n->AddComponent<HingeJoint2D>();
    j->SetAnchor({-1, 0});  // pivot at the world origin
    for (int f = 0; f < 50; ++f) Frame(0.1f);
    // With no connected body the connected anchor is a world point: body x 1 plus anchor -1 gives
    // 0.
    EXPECT_NEAR(j->connectedAnchor().x, 0.0f, 1e-5f);
    // The body swings around the origin, so its distance from it has to stay 1 wherever it is on
    // the arc.
    EXPECT_NEAR(n->transform().position().xy().Length(), 1.0f, 0.02f);
    EXPECT_LT(n->transform().position().y, -0.5f) << "swung down";
}

TEST_F(HingeChainTest, JointWithoutBodyLogsAndDoesNothing) {
    Node* n = Node::Create("Loose");
    auto* j = n->AddComponent<HingeJoint2D>();
    Steps(3);
    EXPECT_FALSE(j->connected());
    ASSERT_EQ(warnings.size(), 1u) << "one clear line, not one per step";
    EXPECT_NE(warnings[0].find("needs a RigidBody2D"), std::string::npos);
}

}  // namespace
}  // namespace physics_test

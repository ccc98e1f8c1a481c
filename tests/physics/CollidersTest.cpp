// Colliders on layers: point and circle queries, the collision matrix, triggers.
#include <array>
#include <set>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerHandler2D.h"

namespace physics_test {
namespace {

// Exercises colliders through the static Physics2D queries, through falling bodies and through
// trigger callbacks. Scenes are built with At(), which sets a node's position and layer before a
// collider is added to it. Layers then decide both what a masked query returns and which bodies
// collide. The later tests change scale, position or the owning body and step once or more before
// asking where the shape is.
class CollidersTest : public PhysicsTest {
protected:
    static Node* At(const char* name, Vec2 p, int layer = 0) {
        Node* n = Node::Create(name);
        n->transform().SetPosition(Vec3(p));
        n->layer = layer;
        return n;
    }
    // Reads just the first `count` entries, because a reused buffer can still hold pointers from
    // an earlier query. The set makes the comparison independent of the order in which hits are
    // reported.
    static std::set<std::string> Names(std::span<Collider2D*> hits, int count) {
        std::set<std::string> out;
        for (int i = 0; i < count; ++i) out.insert(hits[static_cast<size_t>(i)]->node().name);
        return out;
    }
};

TEST_F(CollidersTest, LayersHaveNamesAndAMatrix) {
    EXPECT_EQ(Physics2D::NameToLayer("Hair"), Physics2D::kHairLayer);
    EXPECT_EQ(Physics2D::NameToLayer("Default"), 0);
    EXPECT_EQ(Physics2D::NameToLayer("Nope"), -1);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Physics2D::kHairLayer, Physics2D::kHairLayer));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, Physics2D::kHairLayer));
    Physics2D::SetLayerName(9, "Tools");
    Physics2D::IgnoreLayerCollision(9, 0);
    // Set as (9, 0) but read as (0, 9), so the setting has to hold for both orders of the pair.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 9)) << "symmetric";
    EXPECT_EQ(Physics2D::GetMask({"Tools", "Hair"}), (1u << 9) | (1u << 8));
    // Reset has to drop both the added layer name and the ignored pair, otherwise they would leak
    // into the next test.
    Physics2D::Reset();
    EXPECT_EQ(Physics2D::NameToLayer("Tools"), -1);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 9));
}

TEST_F(CollidersTest, PointAndCircleQueriesRespectTheMask) {
    At("Disc", {0, 0})->AddComponent<CircleCollider2D>(1.0f);
    // The box spans x 0 to 1 and y -0.5 to 0.5, so it overlaps the right half of the disc. The
    // point (0.9, 0.48) is about 1.02 from the origin: outside the disc but inside the box.
    At("Box", {0.5f, 0}, Physics2D::kHairLayer)->AddComponent<BoxCollider2D>(Vec2{1, 1});
    Node* scaled = At("Tri", {10, 0});
    scaled->transform().SetLocalScale({2, 2, 1});
    // Scaling by 2 puts the corners at (10, 0), (12, 0) and (10, 2). The point (11.5, 0.2) is
    // inside only with that scale. The shape is a trigger, and queries are still expected to find
    // it.
    scaled->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}})->SetIsTrigger(true);

    const uint32_t all = Physics2D::kAllLayers, def = 1u << 0, hair = 1u << Physics2D::kHairLayer;
    struct Case {
        Vec2 point;
        float radius;  // < 0: point query
        uint32_t mask;
        std::set<std::string> expected;
    } cases[] = {
        {{0.2f, 0}, -1, all, {"Disc", "Box"}},
        {{0.2f, 0}, -1, def, {"Disc"}},
        {{0.2f, 0}, -1, hair, {"Box"}},
        {{-0.9f, 0}, -1, all, {"Disc"}},
        {{0.9f, 0.48f}, -1, all, {"Box"}},
        {{11.5f, 0.2f}, -1, all, {"Tri"}},  // scaled 2×: reaches x = 12
        {{5, 5}, -1, all, {}},
        {{2.5f, 0}, 1.2f, all, {}},
        {{2.5f, 0}, 1.6f, all, {"Disc", "Box"}},
        {{2.5f, 0}, 1.6f, hair, {"Box"}},
    };
    std::array<Collider2D*, 4> buffer{};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ") r " << c.radius);
        // A negative radius selects the point query. For the circles at x = 2.5, radius 1.2
        // reaches back to x = 1.3 and misses both shapes, which end at x = 1, while 1.6 reaches x
        // = 0.9 and touches both.
        int n = c.radius < 0 ? Physics2D::OverlapPointNonAlloc(c.point, buffer, c.mask)
                             : Physics2D::OverlapCircleNonAlloc(c.point, c.radius, buffer, c.mask);
        EXPECT_EQ(Names(buffer, n), c.expected);
    }
    // Disc and Box both cover this point, so a buffer of one has to cut the result short.
    std::array<Collider2D*, 1> one{};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.2f, 0}, one), 1) << "never more than the buffer holds";
}

TEST_F(CollidersTest, CollisionMatrixDecidesWhetherBodiesMeet) {
    struct Case {
        int layer;
        bool passesThrough;
    } cases[] = {{0, false}, {Physics2D::kHairLayer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        // Both resets are needed per case, or the floor and body of the previous layer would still
        // be in the world.
        SceneManager::Reset();
        Physics2D::Reset();
        At("Floor", {0, 0}, c.layer)->AddComponent<BoxCollider2D>(Vec2{4, 0.5f});
        Node* falling = At("Falling", {0, 2}, c.layer);
        Body(falling);
        falling->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
        // Twenty frames of 0.1 s are 2 s of falling. A box that lands rests at y = 0.5, half the
        // floor's height plus half its own (0.25 + 0.25).
        for (int f = 0; f < 20; ++f) Frame(0.1f);
        if (c.passesThrough)
            EXPECT_LT(falling->transform().position().y, -1.0f);
        else
            EXPECT_NEAR(falling->transform().position().y, 0.5f, 0.05f) << "rests on the floor";
    }
}

// Records trigger callbacks for the node it sits on. `lastOther` is overwritten by enters and
// exits alike, so it names the partner of the latest event only.
class Counter : public Component, public TriggerHandler2D {
public:
    int enters = 0, exits = 0;
    std::string lastOther;
    void OnTriggerEnter2D(Collider2D& other) override { ++enters, lastOther = other.node().name; }
    void OnTriggerExit2D(Collider2D& other) override { ++exits, lastOther = other.node().name; }
};

TEST_F(CollidersTest, TriggersReportEnterAndExitToBothNodes) {
    Node* zone = At("Zone", {0, 0});
    zone->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);
    auto* zoneCounter = zone->AddComponent<Counter>();
    Node* ball = At("Ball", {0, 2});
    Body(ball);
    ball->AddComponent<CircleCollider2D>(0.1f);
    auto* ballCounter = ball->AddComponent<Counter>();

    // Stops at the first enter, so that the exit count can be checked while the ball is still
    // inside. The limit of 8 frames keeps a missing callback from looping forever.
    for (int f = 0; f < 8 && zoneCounter->enters == 0; ++f) Frame(0.1f);
    EXPECT_EQ(zoneCounter->enters, 1);
    EXPECT_EQ(zoneCounter->lastOther, "Ball");
    EXPECT_EQ(ballCounter->enters, 1);
    EXPECT_EQ(ballCounter->lastOther, "Zone");
    EXPECT_EQ(zoneCounter->exits, 0);
    for (int f = 0; f < 10; ++f) Frame(0.1f);
    EXPECT_EQ(zoneCounter->exits, 1) << "fell through and out";
    EXPECT_EQ(ballCounter->exits, 1);
}

TEST_F(CollidersTest, ColliderFollowsScaleAndItsNode) {
    Node* n = At("Disc", {0, 0});
    auto* disc = n->AddComponent<CircleCollider2D>(1.0f);
    n->transform().SetLocalScale({0, 0, 1});
    // The step lets the collider pick up the node's new scale; the same holds for the scale and
    // position set below.
    Steps(1);
    EXPECT_FALSE(disc->hasShape()) << "scaled to nothing: no shape, no crash";
    n->transform().SetLocalScale({2, 2, 1});
    n->transform().SetPosition({5, 0, 0});
    Steps(1);
    // Radius 1 at scale 2 reaches from x = 3 to x = 7 around the new centre. Without the scale the
    // disc would end at x = 6 and miss this point.
    EXPECT_TRUE(disc->OverlapPoint({6.5f, 0}));
    EXPECT_FALSE(disc->OverlapPoint({0, 0}));
}

TEST_F(CollidersTest, ChildColliderMovesWithItsAncestorsBody) {
    Node* n = At("Body", {0, 0});
    RigidBody2D* rb = Body(n, Floating());
    Node* child = Node::Create("Shape", n);
    child->transform().SetLocalPosition({1, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
    // The child has no body of its own, so its collider has to find the one on its parent.
    EXPECT_EQ(box->attachedRigidbody(), rb);
    rb->SetVelocity({1, 0});
    Steps(50);
    // Fifty steps of 0.02 s at speed 1 carry the child from x = 1 to x = 2.
    EXPECT_TRUE(box->OverlapPoint({2, 0}));
    rb->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "falls back to a static body of its own";
    // Losing the body must not move the shape: it stays where the parent's motion had brought it.
    EXPECT_TRUE(box->OverlapPoint({2, 0}));
}

}  // namespace
}  // namespace physics_test

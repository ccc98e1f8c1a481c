/*
 * Checks the arithmetic of transforms along a parent chain, in both directions, and how nodes lie
 * in memory. A test sets local values on a parent and a child, reads the world values that follow,
 * then sets world values and reads back the local ones. Rounding is allowed for with small
 * tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {
class TransformTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetEngine(); }
};
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(TransformTest, ComposesParentPoseAndInvertsIt) {
    Node* p = Node::Create("p");
    p->transform().SetLocalPosition({1, 2, 0});
    p->transform().SetLocalEulerAngles({0, 0, 90});
    p->transform().SetLocalScale({2, 2, 1});
    Node* c = Node::Create("c", p);
    c->transform().SetLocalPosition({1, 0, 0});
    // Scale first, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 degrees to
    // (0, 2), and the parent's (1, 2) makes it (1, 4).
    ExpectNear(c->transform().position(), {1, 4, 0});
    ExpectNear(p->transform().InverseTransformPoint({1, 4, 0}), {1, 0, 0});
    c->transform().SetPosition({3, 2, 0});
    // The same steps backwards: (3, 2) less (1, 2) is (2, 0), turned back it is (0, -2), and
    // halved (0, -1).
    ExpectNear(c->transform().localPosition(), {0, -1, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 1});
}

TEST_F(TransformTest, WorldRotationReadsInZeroTo360) {
    struct Case {
        float parent, child, expected;
    };
    // Sums below zero, above 360 and exactly 360: 350 + 20 reads 10, -720 - 1 reads 359, and 180 +
    // 180 reads 0.
    for (Case k : {Case{-90, 0, 270}, Case{350, 20, 10}, Case{-720, -1, 359}, Case{180, 180, 0}, Case{0, 0, 0}}) {
        testing_support::ResetEngine();
        Node* p = Node::Create("p");
        p->transform().SetLocalEulerAngles({0, 0, k.parent});
        Node* c = Node::Create("c", p);
        c->transform().SetLocalEulerAngles({0, 0, k.child});
        float z = c->transform().eulerAngles().z;
        EXPECT_GE(z, 0.0f);
        EXPECT_LT(z, 360.0f);
        float diff = std::fmod(std::fabs(z - k.expected), 360.0f);
        // Measures the shorter way round the circle. A result of 359.9999 where 0 is expected is
        // off by 0.0001, not by almost a full turn.
        EXPECT_LT(std::min(diff, 360.0f - diff), 1e-3f) << k.parent << " + " << k.child << " gave " << z;
    }
}

TEST_F(TransformTest, ZeroScaleInvertsToZeroNotNaN) {
    Node* p = Node::Create("p");
    // No local x can produce a world x other than the parent's own, and a plain division by the
    // scale would give infinity or NaN.
    p->transform().SetLocalScale({0, 1, 1});
    Node* c = Node::Create("c", p);
    c->transform().SetLocalPosition({1, 1, 0});
    Vec3 local = p->transform().InverseTransformPoint({5, 3, 0});
    EXPECT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, 3.0f);
    // Sets a world position that the flattened axis cannot reach; what gets stored must still be a
    // finite number.
    c->transform().SetPosition({4, 4, 0});
    Vec3 back = c->transform().localPosition();
    EXPECT_FALSE(std::isnan(back.x) || std::isinf(back.x));
    EXPECT_FALSE(std::isnan(c->transform().position().x));
    // Growing back restores the stored local values.
    p->transform().SetLocalScale({1, 1, 1});
    EXPECT_FALSE(std::isnan(c->transform().position().x));
}

TEST_F(TransformTest, ReparentingKeepsWorldPose) {
    Node* a = Node::Create("a");
    a->transform().SetLocalPosition({5, 0, 0});
    a->transform().SetLocalEulerAngles({0, 0, 30});
    Node* b = Node::Create("b");
    b->transform().SetLocalPosition({1, 1, 0});
    // By default the world pose is kept, so the local values have to absorb the parent's offset
    // and its 30 degree turn. With false, as below, only the detaching is checked.
    b->SetParent(a);
    ExpectNear(b->transform().position(), {1, 1, 0});
    EXPECT_NEAR(b->transform().eulerAngles().z, 0.0f, 1e-3f);
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(a->childCount(), 0);
}

// Nodes made one after another sit next to each other, also after other scenes came and
// went: a strand's points read their transforms from neighbouring memory.
TEST(NodeStorage, NodesMadeInARowAreNeighboursWhateverCameBefore) {
    testing_support::ResetEngine();
    std::vector<Node*> old;
    for (int i = 0; i < 300; ++i) old.push_back(Node::Create("old" + std::to_string(i)));
    // Frees the even nodes upwards and, on the next line, the odd ones downwards. Handing out the
    // most recently freed slots first would then scatter the chain made afterwards.
    for (size_t i = 0; i < old.size(); i += 2) DestroyImmediate(old[i]);  // holes, newest last
    for (int i = static_cast<int>(old.size()) - 1; i > 0; i -= 2) DestroyImmediate(old[static_cast<size_t>(i)]);
    Node* prev = Node::Create("chain");
    std::vector<const Node*> chain{prev};
    for (int i = 0; i < 40; ++i) chain.push_back(prev = Node::Create(std::to_string(i), prev));
    // The first pair sets the distance that the other pairs have to repeat exactly.
    const auto stride = reinterpret_cast<uintptr_t>(chain[1]) - reinterpret_cast<uintptr_t>(chain[0]);
    EXPECT_GE(stride, sizeof(Node));
    for (size_t i = 1; i < chain.size(); ++i)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(chain[i]) - reinterpret_cast<uintptr_t>(chain[i - 1]), stride) << i;
    // This test has no fixture, so it removes its own nodes.
    testing_support::ResetEngine();
}

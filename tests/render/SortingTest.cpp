#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "render/RenderFixture.h"

using namespace engine;
using render_test::RenderFixture;

namespace {
const Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

struct Placed {
    const char* layer;
    int order;
    float z;
};
}  // namespace

TEST(SortingLayerTable, DefaultsAndAppend) {
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::IdOf("Default"), SortingLayers::DEFAULT_ID);
    const char* backToFront[] = {"Background", "Default", "Character", "Hair", "Foreground", "UI"};
    for (int i = 1; i < 6; ++i)
        EXPECT_LT(SortingLayers::Rank(SortingLayers::IdOf(backToFront[i - 1])),
                  SortingLayers::Rank(SortingLayers::IdOf(backToFront[i])))
            << backToFront[i - 1] << " before " << backToFront[i];
    const int overlay = SortingLayers::Add("Overlay");
    EXPECT_EQ(SortingLayers::Add("Overlay"), overlay);
    EXPECT_GT(SortingLayers::Rank(overlay), SortingLayers::Rank(SortingLayers::IdOf("UI")));
    EXPECT_EQ(SortingLayers::IdOf("Nope"), -1);
    EXPECT_EQ(SortingLayers::Rank(99), SortingLayers::Rank(SortingLayers::DEFAULT_ID));
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::IdOf("Overlay"), -1);
}

// Two opaque squares on top of each other: which one is seen.
struct TwoDrawablesCase {
    const char* what;
    Placed first, second;  // created in this order
    bool secondOnTop;
};

class TwoDrawablesTest : public RenderFixture, public ::testing::WithParamInterface<TwoDrawablesCase> {};

TEST_P(TwoDrawablesTest, ByLayerOrderZAndSubmission) {
    const TwoDrawablesCase& c = GetParam();
    auto* a = Quad("first", {0, 0, c.first.z}, 2, RED)->GetComponent<MeshRenderer>();
    auto* b = Quad("second", {0, 0, c.second.z}, 2, BLUE)->GetComponent<MeshRenderer>();
    a->SetSortingLayerName(c.first.layer);
    a->sortingOrder = c.first.order;
    b->SetSortingLayerName(c.second.layer);
    b->sortingOrder = c.second.order;
    Render();
    EXPECT_EQ(At({0, 0, 0}), c.secondOnTop ? BLUE : RED) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TwoDrawablesTest,
    ::testing::Values(TwoDrawablesCase{"layer beats order", {"Hair", -5, 0}, {"Character", 50, 0}, false},
                      TwoDrawablesCase{"later layer wins", {"Background", 9, 0}, {"Default", 0, 0}, true},
                      TwoDrawablesCase{"order in layer", {"Default", 3, 0}, {"Default", 2, 0}, false},
                      TwoDrawablesCase{"order beats z", {"Default", 1, 5}, {"Default", 0, -5}, false},
                      TwoDrawablesCase{"larger z is farther", {"Default", 0, -1}, {"Default", 0, 1}, false},
                      TwoDrawablesCase{"ties: submission", {"Default", 0, 0}, {"Default", 0, 0}, true}));

TEST_F(RenderFixture, SubmissionOrderIsStableAcrossManyEquals) {
    // Many equal keys: the last one enabled stays on top frame after frame.
    for (int i = 0; i < 40; ++i) Quad("q" + std::to_string(i), {}, 2, i == 39 ? GREEN : RED);
    for (int frame = 0; frame < 3; ++frame) {
        Render();
        ASSERT_EQ(At({0, 0, 0}), GREEN) << "frame " << frame;
    }
}

// A group sorts as one item: nothing outside it can fall between its members.
TEST_F(RenderFixture, SortingGroupSortsItsSubtreeAsOne) {
    Node* group = Node::Create("character");
    auto* g = group->AddComponent<SortingGroup>();
    g->sortingOrder = 6;
    Node* body = Quad("body", {-0.5f, 0, 0}, 2, RED, group);
    Node* hair = Quad("hair", {0.5f, 0, 0}, 2, GREEN, group);
    body->GetComponent<MeshRenderer>()->sortingOrder = -100;  // under everything inside, still above the outsider
    hair->GetComponent<MeshRenderer>()->sortingOrder = 10;
    Node* outsider = Quad("outsider", {0, 0, 0}, 4, BLUE);
    outsider->GetComponent<MeshRenderer>()->sortingOrder = 5;  // would sit between body and hair without the group

    Render();
    EXPECT_EQ(At({-1.2f, 0, 0}), RED);    // body only
    EXPECT_EQ(At({0, 0, 0}), GREEN);      // hair over body inside the group
    EXPECT_EQ(At({1.7f, 1.7f, 0}), BLUE);  // outsider alone

    // The group drops below the outsider as a whole.
    g->SetSortingLayerName("Background");
    Render();
    EXPECT_EQ(At({-1.2f, 0, 0}), BLUE);
    EXPECT_EQ(At({0, 0, 0}), BLUE);

    // A disabled group no longer groups: each member sorts by its own key again.
    g->SetEnabled(false);
    Render();
    EXPECT_EQ(At({-1.2f, 0, 0}), BLUE);  // body order -100 < 5
    EXPECT_EQ(At({0.9f, 0, 0}), GREEN);  // hair order 10 > 5
}

TEST_F(RenderFixture, NestedGroupsStayInsideTheirParentGroup) {
    Node* outer = Node::Create("outer");
    outer->AddComponent<SortingGroup>()->sortingOrder = 0;
    Node* inner = Node::Create("inner", outer);
    inner->AddComponent<SortingGroup>()->sortingOrder = 50;
    Quad("innerQuad", {}, 2, RED, inner);
    Node* other = Node::Create("other");
    other->AddComponent<SortingGroup>()->sortingOrder = 1;
    Quad("otherQuad", {}, 2, BLUE, other);
    Render();
    // The inner group's order 50 only counts inside "outer", which is below "other".
    EXPECT_EQ(At({0, 0, 0}), BLUE);
}

// A drawable's groups follow it when its node moves in or out of a group's subtree.
TEST_F(RenderFixture, ReParentedDrawableSortsWithItsNewGroup) {
    Node* group = Node::Create("group");
    group->AddComponent<SortingGroup>()->sortingOrder = 10;
    Quad("member", {}, 2, RED, group)->GetComponent<MeshRenderer>()->sortingOrder = 0;
    Node* mover = Quad("mover", {}, 2, BLUE);
    mover->GetComponent<MeshRenderer>()->sortingOrder = 5;
    Render();
    EXPECT_EQ(At({0, 0, 0}), RED) << "the group (order 10) is above the loose quad (order 5)";
    mover->SetParent(group);
    Render();
    EXPECT_EQ(At({0, 0, 0}), BLUE) << "inside the group, order 5 is above the member's 0";
    mover->SetParent(nullptr);
    Render();
    EXPECT_EQ(At({0, 0, 0}), RED);
}

// Hit testing order: later siblings on top, children over parents, canvas order; what is passed over.
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace ui_test {
namespace {

// Checks which elements lie under a screen point, and in what order, on a 960 x 540 output where
// one screen pixel is two reference units. Each test builds a small tree of images, asks Hits for
// the names under a point, then changes one property and asks again. No test steps a frame, so a
// change to order, flags or rotation has to show in the very next raycast. Comparing whole name
// lists checks order and absence together.
class Raycast : public UiFixture {
protected:
    // Keeps the order RaycastAll reports, front element first, and swaps nodes for names so that a
    // failed comparison is readable.
    std::vector<std::string> Hits(Vec2 p) {
        std::vector<Node*> nodes;
        EventSystem::RaycastAll(p, nodes);
        std::vector<std::string> names;
        for (Node* n : nodes) names.push_back(n->name);
        return names;
    }
    using Names = std::vector<std::string>;
    const Vec2 centre{480, 270};
};

TEST_F(Raycast, LaterSiblingsAndChildrenAreOnTop) {
    Canvas* c = MakeCanvas("Canvas");
    Image* back = MakeImage("Back", &c->node(), {0, 0}, {400, 400});
    MakeImage("Front", &c->node(), {0, 0}, {200, 200});
    // BackChild is created last but still loses to Front, because a later sibling covers the whole
    // subtree of an earlier one.
    MakeImage("BackChild", &back->node(), {0, 0}, {100, 100});
    EXPECT_EQ(Hits(centre), (Names{"Front", "BackChild", "Back"}));
    // Outside Front (100 px wide on screen) but inside Back.
    EXPECT_EQ(Hits({480 + 70, 270}), (Names{"Back"}));
    // The canvas spans this point too, but a canvas without an image there gives no hit.
    EXPECT_TRUE(Hits({10, 10}).empty());
    // Moving Back after Front puts it (and its child) on top.
    back->node().SetSiblingIndex(1);
    EXPECT_EQ(Hits(centre), (Names{"BackChild", "Back", "Front"}));
}

TEST_F(Raycast, HigherCanvasOrderFirstWhateverTheCreationOrder) {
    Canvas* top = MakeCanvas("Top", 5);
    MakeImage("OnTop", &top->node(), {0, 0}, {100, 100});
    Canvas* base = MakeCanvas("Base", 0);
    MakeImage("Below", &base->node(), {0, 0}, {100, 100});
    EXPECT_EQ(Hits(centre), (Names{"OnTop", "Below"}));
    // Only the order changes here, so the swap can't come from creation order, which still has Top
    // first.
    top->sortingOrder = -1;
    EXPECT_EQ(Hits(centre), (Names{"Below", "OnTop"}));
}

TEST_F(Raycast, NestedCanvasOverridingSortingIsHitByItsOwnOrder) {
    Canvas* a = MakeCanvas("A", 0);
    Node* nestedNode = Node::Create("Popup", &a->node());
    nestedNode->AddComponent<RectTransform>();
    Canvas* nested = nestedNode->AddComponent<Canvas>();
    MakeImage("InPopup", nestedNode, {0, 0}, {100, 100});
    Canvas* b = MakeCanvas("B", 3);
    MakeImage("InB", &b->node(), {0, 0}, {100, 100});
    // Without the override the popup sorts with its root A at 0, so B at 3 covers it.
    EXPECT_EQ(Hits(centre), (Names{"InB", "InPopup"}));
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    EXPECT_EQ(Hits(centre), (Names{"InPopup", "InB"}));
}

TEST_F(Raycast, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
    Canvas* c = MakeCanvas("Canvas");
    MakeImage("Under", &c->node(), {0, 0}, {400, 400});
    Image* panel = MakeImage("Panel", &c->node(), {0, 0}, {400, 400});
    MakeImage("PanelButton", &panel->node(), {0, 0}, {100, 100});
    // The group sits on Panel and governs its child too, so clearing one flag below removes two
    // names.
    CanvasGroup* g = panel->node().AddComponent<CanvasGroup>();
    EXPECT_EQ(Hits(centre), (Names{"PanelButton", "Panel", "Under"}));
    g->blocksRaycasts = false;
    EXPECT_EQ(Hits(centre), (Names{"Under"}));
    // A group that ignores its parents blocks again below it.
    Node* inner = panel->node().FindChild("PanelButton");
    inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(Hits(centre), (Names{"PanelButton", "Under"}));
    // Alpha alone does not stop hits.
    g->blocksRaycasts = true;
    g->alpha = 0.0f;
    EXPECT_EQ(Hits(centre), (Names{"PanelButton", "Panel", "Under"}));
}

TEST_F(Raycast, InactiveDisabledAndNonTargetsArePassedOver) {
    Canvas* c = MakeCanvas("Canvas");
    MakeImage("Under", &c->node(), {0, 0}, {400, 400});
    Image* a = MakeImage("A", &c->node(), {0, 0}, {200, 200});
    Image* b = MakeImage("B", &c->node(), {0, 0}, {200, 200});
    Image* child = MakeImage("BChild", &b->node(), {0, 0}, {100, 100});
    b->node().SetActive(false);
    // An inactive node takes its subtree with it, so BChild is gone as well.
    EXPECT_EQ(Hits(centre), (Names{"A", "Under"}));
    b->node().SetActive(true);
    // Unlike deactivation, this skips B alone and its child stays hittable.
    b->raycastTarget = false;
    EXPECT_EQ(Hits(centre), (Names{"BChild", "A", "Under"}));
    child->SetEnabled(false);
    a->SetEnabled(false);
    EXPECT_EQ(Hits(centre), (Names{"Under"}));
    c->SetEnabled(false);
    EXPECT_TRUE(Hits(centre).empty());
    // Enabled again first, so that the raycasting flag alone explains the empty result.
    c->SetEnabled(true);
    c->raycasting = false;
    EXPECT_TRUE(Hits(centre).empty());
}

TEST_F(Raycast, RectMaskClipsHits) {
    Canvas* c = MakeCanvas("Canvas");
    // A 200 x 200 viewport (100 px on screen) with content reaching far to the right.
    RectTransform* view = MakeRect("View", &c->node(), {0, 0}, {200, 200});
    view->node().AddComponent<RectMask2D>();
    // Centred 150 px right of the view and 400 px wide, the content spans x 430..830 on screen,
    // while the mask lets through 430..530.
    MakeImage("Content", &view->node(), {300, 0}, {800, 200});
    EXPECT_EQ(Hits({480 + 40, 270}), (Names{"Content"}));
    EXPECT_TRUE(Hits({480 + 150, 270}).empty());  // inside the content, outside the mask
}

TEST_F(Raycast, RotatedAndScaledElementsAreHitWhereTheyAre) {
    Canvas* c = MakeCanvas("Canvas");
    // On screen 200 x 20 px: x 380..580 and y 260..280. After the quarter turn it covers x
    // 470..490 and y 170..370, so the two probe points swap results.
    Image* bar = MakeImage("Bar", &c->node(), {0, 0}, {400, 40});
    EXPECT_EQ(Hits({480 + 80, 270}), (Names{"Bar"}));
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(Hits({480 + 80, 270}).empty());
    EXPECT_EQ(Hits({480, 270 + 80}), (Names{"Bar"}));
}

}  // namespace
}  // namespace ui_test

// Layout groups and size fitters, laid out by the UI pass.
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ui_test {
namespace {

class Layout : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        // A 1000 x 400 panel at the centre: reference x -500..500, y -200..200.
        panel = MakeRect("Panel", &canvas->node(), {0, 0}, {1000, 400});
    }
    // The child's rect in the canvas's reference space (centre origin), from its screen rect.
    Rect RefRect(RectTransform* rt) {
        const Rect s = rt->ScreenRect();
        return {(s.x - 480) * 2, (s.y - 270) * 2, s.width * 2, s.height * 2};
    }
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(Layout, HorizontalRowWithPaddingSpacingAndAlignment) {
    auto* g = panel->node().AddComponent<HorizontalLayoutGroup>();
    g->padding = {10, 10, 20, 20};
    g->spacing = 5;
    RectTransform* a = MakeRect("A", &panel->node(), {0, 0}, {100, 50});
    RectTransform* b = MakeRect("B", &panel->node(), {0, 0}, {200, 80});
    RectTransform* hidden = MakeRect("Hidden", &panel->node(), {0, 0}, {999, 999});
    hidden->node().SetActive(false);
    RectTransform* c = MakeRect("C", &panel->node(), {0, 0}, {50, 50});
    Canvas::ForceUpdateCanvases();
    // Upper left: x from -500 + 10, tops at 200 - 20.
    ExpectRect(RefRect(a), {-490, 130, 100, 50});
    ExpectRect(RefRect(b), {-385, 100, 200, 80});
    ExpectRect(RefRect(c), {-180, 130, 50, 50});
    EXPECT_NEAR(g->PreferredSize().x, 10 + 100 + 5 + 200 + 5 + 50 + 10, 1e-3f);
    EXPECT_NEAR(g->PreferredSize().y, 20 + 80 + 20, 1e-3f);
    // Middle centre: the row (360 wide) centred, each child centred vertically.
    g->childAlignment = TextAnchor::MiddleCenter;
    UiFrame();
    ExpectRect(RefRect(a), {-180, -25, 100, 50});
    ExpectRect(RefRect(c), {130, -25, 50, 50});
}

TEST_F(Layout, VerticalColumnControllingWidth) {
    auto* g = panel->node().AddComponent<VerticalLayoutGroup>();
    g->spacing = 10;
    g->childControlWidth = g->childForceExpandWidth = true;
    RectTransform* a = MakeRect("A", &panel->node(), {0, 0}, {100, 50});
    RectTransform* b = MakeRect("B", &panel->node(), {0, 0}, {100, 70});
    UiFrame();
    ExpectRect(RefRect(a), {-500, 150, 1000, 50});
    ExpectRect(RefRect(b), {-500, 70, 1000, 70});
}

TEST_F(Layout, GridFillsRowsAndASizeFitterGrowsTheContent) {
    auto* g = panel->node().AddComponent<GridLayoutGroup>();
    g->cellSize = {200, 100};
    g->spacing = {10, 20};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), &panel->node(), {0, 0}, {1, 1}));
    UiFrame();
    // Flexible: 4 columns fit in 1000 (4 x 200 + 3 x 10 = 830).
    int cols = 0, rows = 0;
    g->GridShape(7, cols, rows);
    EXPECT_EQ(cols, 4);
    EXPECT_EQ(rows, 2);
    ExpectRect(RefRect(cells[0]), {-500, 100, 200, 100});
    ExpectRect(RefRect(cells[3]), {-500 + 3 * 210, 100, 200, 100});
    ExpectRect(RefRect(cells[4]), {-500, -20, 200, 100});
    // Fixed columns and a fitter: the panel takes the grid's height.
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    auto* fit = panel->node().AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UiFrame();
    EXPECT_NEAR(panel->size().y, 4 * 100 + 3 * 20, 1e-3f);
    EXPECT_NEAR(panel->size().x, 1000, 1e-3f);
    // Disabled, the group no longer places children.
    g->SetEnabled(false);
    cells[0]->SetAnchoredPosition({5, 5});
    UiFrame();
    EXPECT_NEAR(cells[0]->anchoredPosition().x, 5, 1e-3f);
}

}  // namespace
}  // namespace ui_test

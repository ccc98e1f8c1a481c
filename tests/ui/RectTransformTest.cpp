// Canvas scale from the reference resolution; anchors, pivot and sizeDelta to screen rects.
#include <cmath>

#include "UiFixture.h"

namespace ui_test {
namespace {

// Checks how layout numbers in reference units become screen pixels, first for the canvas scale
// and then for single elements. The canvas derives its scale from the output size and its scale
// mode; an element's rect follows from its parent's rect, its anchors, pivot, sizeDelta and
// anchored position, and is then multiplied by that scale. No test steps a frame: rects are read
// straight after a change, so they must be up to date on reading. Unless a test resizes, the
// fixture's 960 x 540 output gives scale 0.5.
class CanvasScale : public UiFixture {};

// An output size in pixels with the scale expected for it. Match 0 follows the width ratio and 1
// the height ratio; between them the ratios blend as a geometric mean, not an arithmetic one. For
// 2560 x 1080 at 0.5 that is sqrt(1.333 x 1) = 1.155, where a plain average would give 1.167.
struct ScaleCase {
    int w, h;
    float match;
    float scale;
};

TEST_F(CanvasScale, FollowsTheReferenceResolution) {
    const ScaleCase cases[] = {
        {1920, 1080, 0.5f, 1.0f},
        {960, 540, 0.5f, 0.5f},
        {3840, 2160, 0.5f, 2.0f},
        {1280, 720, 0.5f, 2.0f / 3.0f},
        {2560, 1080, 0.5f, std::sqrt(2560.0f / 1920.0f)},  // wide: between width (1.333) and height (1)
        {2560, 1080, 0.0f, 2560.0f / 1920.0f},
        {2560, 1080, 1.0f, 1.0f},
        {1080, 1920, 0.5f, 1.0f},  // portrait: 0.5625 and 1.778 meet at 1
    };
    for (const ScaleCase& c : cases) {
        renderer->Resize(c.w, c.h);
        Canvas* canvas = MakeCanvas("Canvas");
        canvas->matchWidthOrHeight = c.match;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The canvas is measured in reference units, so its size is the output divided by the
        // scale: 2560 / 1.155 is about 2217 wide.
        EXPECT_NEAR(canvas->size().x, c.w / c.scale, 0.05f);
        EXPECT_NEAR(canvas->size().y, c.h / c.scale, 0.05f);
        // The canvas covers the output exactly.
        ExpectRect(canvas->rectTransform()->ScreenRect(), {0, 0, float(c.w), float(c.h)}, 0.05f);
        // Each case gets a fresh canvas, so none is left over when the next one resizes the
        // renderer.
        DestroyImmediate(&canvas->node());
    }
}

// Expand takes the smaller of the two ratios. For 2048 x 1536 they are 1.067 and 1.422; dividing
// by 1.067 gives a 1920 x 1440 canvas, while 1.422 would leave it only 1440 wide. The match column
// is 0 and unread here.
TEST_F(CanvasScale, ExpandNeverLaysOutSmallerThanTheReference) {
    // Phones wider than 16:9 get more width, 4:3 tablets more height; the reference always fits.
    const ScaleCase cases[] = {
        {1280, 720, 0, 2.0f / 3.0f}, {2340, 1080, 0, 1.0f}, {2048, 1536, 0, 2048.0f / 1920.0f}, {1080, 1920, 0, 0.5625f}};
    for (const ScaleCase& c : cases) {
        renderer->Resize(c.w, c.h);
        Canvas* canvas = MakeCanvas("Canvas");
        canvas->scaleMode = Canvas::ScaleMode::Expand;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_GE(canvas->size().x, 1920 - 0.05f);
        EXPECT_GE(canvas->size().y, 1080 - 0.05f);
        DestroyImmediate(&canvas->node());
    }
}

TEST_F(CanvasScale, ConstantPixelSize) {
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    // The output divided by the fixed factor, 960 / 2; the reference resolution plays no part.
    EXPECT_FLOAT_EQ(canvas->size().x, 480.0f);
}

TEST_F(CanvasScale, NestedCanvasUsesTheRootScale) {
    Canvas* root = MakeCanvas("Root");
    Node* inner = Node::Create("Inner", &root->node());
    inner->AddComponent<RectTransform>();
    Canvas* nested = inner->AddComponent<Canvas>();
    // A deliberately different reference: if the nested canvas used it, the scale would be at
    // least 5.4 instead of the root's 0.5.
    nested->referenceResolution = {100, 100};
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 0.5f);
}

class Anchoring : public UiFixture {};

// One element's layout inputs in reference units, with the screen rects they must give. Anchors
// are fractions of the parent's rect, sizeDelta is added to the span between them, and the
// anchored position offsets the pivot from the anchor point.
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    // Screen rect (pixels, y up) at 960x540 (scale 0.5) and at 1920x1080 (scale 1).
    Rect at960, at1920;
};

TEST_F(Anchoring, ScreenRectsAtTwoSizes) {
    // For "left column, pivot top" at scale 1, the anchors span the full height, so the height is
    // 1080 - 100 = 980. The pivot is the top edge, at 1080 - 50 = 1030, which puts the bottom at
    // 50.
    const AnchorCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0},
         {430, 245, 100, 50}, {860, 490, 200, 100}},
        {"centre moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {100, -40},
         {480, 225, 100, 50}, {960, 450, 200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {10, 20},
         {5, 10, 50, 50}, {10, 20, 100, 100}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {300, 100}, {-20, -40},
         {800, 470, 150, 50}, {1600, 940, 300, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0},
         {25, 50, 910, 440}, {50, 100, 1820, 880}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 0},
         {0, 0, 960, 75}, {0, 0, 1920, 150}},
        {"left column, pivot top", {0, 0}, {0, 1}, {0, 1}, {240, -100}, {30, -50},
         {15, 25, 120, 490}, {30, 50, 240, 980}},
    };
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass uses the fixture's own 960 x 540 output, and the pass number also picks
        // the expected rect below.
        if (pass == 1) renderer->Resize(1920, 1080);
        Canvas* canvas = MakeCanvas("Canvas");
        for (const AnchorCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (pass ? " at 1920" : " at 960"));
            Node* n = Node::Create(c.what, &canvas->node());
            RectTransform* rt = n->AddComponent<RectTransform>();
            rt->anchorMin = c.anchorMin;
            rt->anchorMax = c.anchorMax;
            rt->pivot = c.pivot;
            rt->sizeDelta = c.sizeDelta;
            rt->SetAnchoredPosition(c.anchored);
            ExpectRect(rt->ScreenRect(), pass ? c.at1920 : c.at960);
            // The position must read back in reference units, the same at both scales.
            EXPECT_NEAR(rt->anchoredPosition().x, c.anchored.x, 1e-3f);
            EXPECT_NEAR(rt->anchoredPosition().y, c.anchored.y, 1e-3f);
        }
        DestroyImmediate(&canvas->node());
    }
}

TEST_F(Anchoring, ElementsFollowAResizeKeepingTheirAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("TopRight", &canvas->node(), {-20, -40}, {300, 100});
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->SetAnchoredPosition({-20, -40});
    ExpectRect(rt->ScreenRect(), {800, 470, 150, 50});
    renderer->Resize(1920, 1080);
    ExpectRect(rt->ScreenRect(), {1600, 940, 300, 100});
    EXPECT_NEAR(rt->anchoredPosition().x, -20, 1e-3f);
    // A wide output: the canvas is 2217 reference pixels wide; the element stays in the corner.
    renderer->Resize(2560, 1080);
    // About 1.155, so the 20 unit margin becomes roughly 23 px and the 300 unit width about 346
    // px.
    const float s = canvas->scaleFactor();
    const Rect r = rt->ScreenRect();
    EXPECT_NEAR(r.xMax(), 2560 - 20 * s, 0.05f);
    EXPECT_NEAR(r.yMax(), 1080 - 40 * s, 0.05f);
    EXPECT_NEAR(r.width, 300 * s, 0.05f);
}

TEST_F(Anchoring, NestedRectsAndChangedAnchors) {
    Canvas* canvas = MakeCanvas("Canvas");
    // A 800 x 400 panel at the centre; a child in its top-left corner.
    RectTransform* panel = MakeRect("Panel", &canvas->node(), {0, 0}, {800, 400});
    RectTransform* child = MakeRect("Child", &panel->node(), {0, 0}, {100, 50});
    child->anchorMin = child->anchorMax = {0, 1};
    child->pivot = {0, 1};
    child->SetAnchoredPosition({10, -10});
    // Panel: x 280..680, y 170..370 on screen; child top-left at (280 + 5, 370 - 5).
    ExpectRect(child->ScreenRect(), {285, 340, 50, 25});
    // Growing the panel moves the child with its corner.
    panel->sizeDelta = {1000, 400};
    // The panel's left edge moves from 280 to 480 - 250 = 230, and the 5 px margin goes on top;
    // its height is unchanged, so y stays.
    ExpectRect(child->ScreenRect(), {235, 340, 50, 25});
    // New anchors keep the anchoredPosition: now relative to the top-right corner.
    child->anchorMin = child->anchorMax = {1, 1};
    EXPECT_NEAR(child->anchoredPosition().x, 10, 1e-3f);
    // The panel's right edge is at 730. The kept offset of +10 units now puts the child 5 px
    // outside it.
    ExpectRect(child->ScreenRect(), {735, 340, 50, 25});
}

TEST_F(Anchoring, TransformScaleAndRotationApply) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Box", &canvas->node(), {0, 0}, {200, 100});
    rt->transform().SetLocalScale({2, 2, 1});
    // The 100 x 50 px box doubles about its centred pivot, so it grows equally on both sides.
    ExpectRect(rt->ScreenRect(), {380, 220, 200, 100});
    // Scale goes back to one so that the next rect shows the rotation alone.
    rt->transform().SetLocalScale({1, 1, 1});
    rt->transform().SetLocalEulerAngles({0, 0, 90});
    // Turned a quarter: 50 x 100 on screen.
    ExpectRect(rt->ScreenRect(), {455, 220, 50, 100}, 0.02f);
    EXPECT_TRUE(rt->Contains({480, 310}));   // 40 px above the centre: inside when turned
    EXPECT_FALSE(rt->Contains({520, 270}));  // 40 px right of the centre: outside when turned
    rt->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rt->Contains({480, 270}));  // a zero scale contains nothing
}

TEST_F(Anchoring, TransformPositionAndAnchoredPositionAgree) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Box", &canvas->node(), {0, 0}, {100, 100});
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->SetAnchoredPosition3D({100, 50, 3});
    // The node's local position is relative to the canvas centre, its world position is in pixels.
    EXPECT_NEAR(rt->transform().localPosition().x, -860, 1e-3f);
    EXPECT_NEAR(rt->transform().localPosition().z, 3, 1e-3f);
    EXPECT_NEAR(rt->transform().position().x, 50, 1e-3f);
    EXPECT_NEAR(rt->transform().position().y, 25, 1e-3f);
    // The reverse direction: -760 + 960 = 200 and -440 + 540 = 100. The z passes through
    // unchanged.
    rt->transform().SetLocalPosition({-760, -440, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 200, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition3D().z, 0, 1e-3f);
}

TEST_F(Anchoring, LocalPositionBeforePlacementCountsAsAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    Node* n = Node::Create("Built", &canvas->node());
    n->transform().SetLocalPosition({30, 40, 0});
    RectTransform* rt = n->AddComponent<RectTransform>();
    // The stored 30, 40 must now count from the bottom-right corner. If the position relative to
    // the canvas centre were kept instead, the anchored position would read -930, 580.
    rt->anchorMin = rt->anchorMax = {1, 0};
    EXPECT_NEAR(rt->anchoredPosition().x, 30, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 40, 1e-3f);
    EXPECT_NEAR(rt->ScreenCenter().x, 960 + 15, 1e-3f);
    EXPECT_NEAR(rt->ScreenCenter().y, 20, 1e-3f);
}

TEST_F(Anchoring, OffsetsOfAStretchedRect) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Fill", &canvas->node(), {0, 0}, {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // Offsets run from each anchor to the matching corner of the rect, so a positive minimum and a
    // negative maximum both shrink it: the width is 1920 - 10 - 30 = 1880.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_NEAR(rt->offsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(rt->offsetMax().y, -40, 1e-3f);
    EXPECT_NEAR(rt->size().x, 1920 - 40, 1e-3f);
    EXPECT_NEAR(rt->size().y, 1080 - 60, 1e-3f);
    ExpectRect(rt->ScreenRect(), {5, 10, 940, 510});
}

}  // namespace
}  // namespace ui_test

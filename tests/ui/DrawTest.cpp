// Headless frames: images and text drawn where their rects are, over every camera.
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

class Draw : public UiFixture {
protected:
    // 480 x 270: scale 0.25.
    void SetUp() override {
        Start(480, 270);
        canvas = MakeCanvas("Canvas");
    }
    // Bounding box (pixels, rows from the top) of pixels brighter than `min` in red.
    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
    };
    Box Bright(int min = 128) {
        Box b;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Pixel(x, y).r >= min) {
                    b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                    b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                    ++b.count;
                }
        return b;
    }
    Canvas* canvas = nullptr;
};

TEST_F(Draw, ImageFillsItsRect) {
    // 400 x 200 reference pixels at (+200, +100) from the centre: 100 x 50 pixels at (290, 160) y up.
    MakeImage("Red", &canvas->node(), {200, 100}, {400, 200}, {1, 0, 0, 1});
    Render();
    EXPECT_TRUE(Near(At(290, 160), kRed)) << At(290, 160);
    EXPECT_TRUE(Near(At(242, 137), kRed)) << At(242, 137);
    EXPECT_TRUE(Near(At(337, 183), kRed)) << At(337, 183);
    EXPECT_TRUE(Near(At(237, 160), kBlack)) << At(237, 160);
    EXPECT_TRUE(Near(At(290, 188), kBlack)) << At(290, 188);
    const Box b = Bright();
    EXPECT_EQ(b.x0, 240);
    EXPECT_EQ(b.x1, 339);
    EXPECT_EQ(b.count, 100 * 50);
}

TEST_F(Draw, SpriteColourAndCanvasGroupAlpha) {
    // A sprite: left half green, right half blue, 4 x 2 texels.
    std::vector<uint8_t> px;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool left = x < 2;
            px.insert(px.end(), {0, uint8_t(left ? 255 : 0), uint8_t(left ? 0 : 255), 255});
        }
    auto tex = Texture::Create(4, 2, px);
    tex->filterMode = FilterMode::Point;
    Image* im = MakeImage("Picture", &canvas->node(), {0, 0}, {800, 400});
    im->sprite = Sprite::Create(tex);
    Render();
    EXPECT_TRUE(Near(At(200, 135), {0, 255, 0, 255})) << At(200, 135);
    EXPECT_TRUE(Near(At(280, 135), {0, 0, 255, 255})) << At(280, 135);
    // Colour multiplies, a group's alpha fades everything below it.
    im->color = {1, 1, 1, 0.5f};
    auto* g = canvas->node().AddComponent<CanvasGroup>();
    g->alpha = 0.5f;
    Render();
    EXPECT_TRUE(Near(At(200, 135), {0, 64, 0, 255}, 4)) << At(200, 135);
    g->alpha = 0.0f;
    Render();
    EXPECT_TRUE(Near(At(200, 135), kBlack)) << At(200, 135);
}

TEST_F(Draw, UiDrawsOverEveryCamera) {
    Node* camNode = Node::Create("Main Camera");
    camNode->transform().SetPosition({0, 0, -10});
    auto* cam = camNode->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 1, 1};
    // A white world sprite covering the view.
    Node* world = Node::Create("World");
    auto* sr = world->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(Texture::Solid(4, 4, kWhite), {}, {0.5f, 0.5f}, 0.1f);
    MakeImage("Red", &canvas->node(), {0, 0}, {400, 400}, {1, 0, 0, 1});
    Render();
    EXPECT_TRUE(Near(At(240, 135), kRed)) << At(240, 135);
    EXPECT_TRUE(Near(At(20, 20), kWhite)) << At(20, 20);
    // Canvas order: a later canvas of lower order draws underneath.
    Canvas* under = MakeCanvas("Under", -1);
    MakeImage("Green", &under->node(), {0, 0}, {800, 800}, {0, 1, 0, 1});
    Render();
    EXPECT_TRUE(Near(At(240, 135), kRed)) << At(240, 135);
    EXPECT_TRUE(Near(At(240 + 70, 135), {0, 255, 0, 255})) << At(240 + 70, 135);
    // A disabled canvas draws nothing.
    canvas->SetEnabled(false);
    Render();
    EXPECT_TRUE(Near(At(240, 135), {0, 255, 0, 255})) << At(240, 135);
}

TEST_F(Draw, FilledImagesAndTheFillAmountProperty) {
    Image* im = MakeImage("Bar", &canvas->node(), {0, 0}, {800, 400}, {1, 0, 0, 1});
    // Pixels: x 140..340, y 85..185 (y up).
    im->type = Image::Type::Filled;
    im->fillMethod = Image::FillMethod::Horizontal;
    im->fillAmount = 0.5f;
    Render();
    EXPECT_TRUE(Near(At(180, 135), kRed));
    EXPECT_TRUE(Near(At(300, 135), kBlack));
    im->fillOrigin = Image::ORIGIN_RIGHT;
    Render();
    EXPECT_TRUE(Near(At(180, 135), kBlack));
    EXPECT_TRUE(Near(At(300, 135), kRed));
    // Radial from the top, clockwise, a quarter: the top-right quadrant.
    im->fillMethod = Image::FillMethod::Radial360;
    im->fillOrigin = Image::ORIGIN360_TOP;
    im->fillAmount = 0.25f;
    Render();
    EXPECT_TRUE(Near(At(300, 170), kRed));
    EXPECT_TRUE(Near(At(180, 170), kBlack));
    EXPECT_TRUE(Near(At(300, 100), kBlack));
    im->fillAmount = 0.75f;
    Render();
    EXPECT_TRUE(Near(At(180, 100), kRed));
    EXPECT_TRUE(Near(At(180, 170), kBlack));
    // A simple image cut by its material's "_FillAmount" (a shader stand-in), horizontally.
    im->type = Image::Type::Simple;
    im->fillMethod = Image::FillMethod::Horizontal;
    im->fillOrigin = Image::ORIGIN_LEFT;
    im->material()->SetFloat("_FillAmount", 0.25f);
    im->material()->SetFloat("_WaveOffset", 0.3f);
    EXPECT_FLOAT_EQ(im->material()->GetFloat("_WaveOffset"), 0.3f);
    EXPECT_FLOAT_EQ(im->effectiveFillAmount(), 0.25f);
    Render();
    EXPECT_TRUE(Near(At(160, 135), kRed));
    EXPECT_TRUE(Near(At(200, 135), kBlack));
    const Box b = Bright();
    EXPECT_EQ(b.x1, 189);
    im->material()->SetFloat("_FillAmount", 0.0f);
    Render();
    EXPECT_EQ(Bright().count, 0);
}

TEST_F(Draw, RectMaskClipsDrawing) {
    RectTransform* view = MakeRect("View", &canvas->node(), {0, 0}, {400, 400});
    view->node().AddComponent<RectMask2D>();
    MakeImage("Wide", &view->node(), {0, 0}, {1600, 200}, {1, 0, 0, 1});
    Render();
    const Box b = Bright();
    EXPECT_EQ(b.x0, 190);
    EXPECT_EQ(b.x1, 289);
}

TEST_F(Draw, RawImageRepeatsBeyondOneUnit) {
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 0, 0, 255};  // 2 x 1: red, black
    auto tex = Texture::Create(2, 1, px);
    tex->filterMode = FilterMode::Point;
    // 400 x 100 pixels, x 40..440; the texture twice across.
    auto* raw = MakeRect("Stripes", &canvas->node(), {0, 0}, {1600, 400})->node().AddComponent<RawImage>();
    raw->texture = tex;
    raw->uvRect = {0, 0, 2, 1};
    Render();
    EXPECT_TRUE(Near(At(90, 135), kRed)) << At(90, 135);
    EXPECT_TRUE(Near(At(190, 135), kBlack)) << At(190, 135);
    EXPECT_TRUE(Near(At(290, 135), kRed)) << At(290, 135);
    EXPECT_TRUE(Near(At(390, 135), kBlack)) << At(390, 135);
    // Slid by half a unit: black, red, black, red, ...
    raw->uvRect = {0.5f, 0, 2, 1};
    Render();
    EXPECT_TRUE(Near(At(90, 135), kBlack)) << At(90, 135);
    EXPECT_TRUE(Near(At(190, 135), kRed)) << At(190, 135);
}

TEST_F(Draw, TextIsDrawnInItsRectByAlignment) {
    RectTransform* box = MakeRect("Coins", &canvas->node(), {0, 0}, {1200, 400});
    // Pixels: x 90..390, y 85..185 (y up); rows from the top 85..185.
    auto* t = box->node().AddComponent<Text>();
    t->text = "888";
    t->bold = true;
    t->fontSize = 160;  // 40 output pixels
    t->alignment = TextAnchor::MiddleCenter;
    t->color = {1, 0, 0, 1};
    Render();
    Box b = Bright();
    ASSERT_GT(b.count, 200);
    const float cx = (b.x0 + b.x1) / 2.0f, cy = (b.y0 + b.y1) / 2.0f;
    EXPECT_NEAR(cx, 240, 3);
    EXPECT_NEAR(cy, 135, 6);
    EXPECT_LE(b.y1 - b.y0, 40);
    EXPECT_GE(b.y1 - b.y0, 20);
    EXPECT_EQ(t->rasterCount(), 1);
    // Upper left: the glyphs start near the rect's top-left corner (x 90, row 85).
    t->alignment = TextAnchor::UpperLeft;
    Render();
    b = Bright();
    EXPECT_NEAR(b.x0, 92, 4);
    EXPECT_NEAR(b.y0, 85 + 8, 8);
    // Lower right.
    t->alignment = TextAnchor::LowerRight;
    Render();
    b = Bright();
    EXPECT_NEAR(b.x1, 388, 4);
    EXPECT_LE(b.y1, 185);
    EXPECT_GE(b.y1, 170);
    // Colour changes recolour the cached texture; new text renders again.
    const int before = t->rasterCount();
    t->color = {1, 1, 0, 1};
    Render();
    EXPECT_EQ(t->rasterCount(), before);
    t->text = "12";
    Render();
    EXPECT_EQ(t->rasterCount(), before + 1);
    EXPECT_GT(t->preferredWidth(), 100.0f);
    t->text.clear();
    Render();
    EXPECT_EQ(Bright().count, 0);
}

}  // namespace
}  // namespace ui_test

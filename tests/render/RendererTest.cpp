#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "render/RenderFixture.h"

using namespace engine;
using render_test::RenderFixture;

namespace {
const Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};
}

TEST_F(RenderFixture, ResizeRemakesTheOutputAndKeepsTextures) {
    Node* q = Quad("q", {}, 2, BLUE);
    auto tex = Texture::Solid(8, 8, {255, 255, 255, 255});
    q->GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(tex));
    Render();
    renderer->Resize(320, 100);
    EXPECT_EQ(renderer->width(), 320);
    EXPECT_EQ(renderer->height(), 100);
    Render();
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(At({0, 0, 0}), BLUE);
    // 10 pixels per unit now: the square spans 20 pixels around the centre column.
    EXPECT_EQ(Pixel(160 - 11, 50), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(160 + 9, 50), BLUE);
}

TEST_F(RenderFixture, CamerasDrawByDepthInTheirViewports) {
    Quad("q", {}, 2, RED);
    Node* n = Node::Create("Overlay camera");
    n->transform().SetPosition({0, 0, -10});
    auto* top = n->AddComponent<Camera>();
    top->depth = 1;
    top->rect = {0.5f, 0, 0.5f, 1};  // right half
    top->backgroundColor = Color(0, 0, 1, 1);
    top->cullingMask = 0;  // draws nothing but its background
    camera->depth = 0;
    Render();
    EXPECT_EQ(Pixel(75, 45), RED);  // left of the centre: main camera
    EXPECT_EQ(Pixel(w - 1, 0), BLUE);  // right half: overlay background
    EXPECT_EQ(Pixel(85, 45), BLUE);    // the overlay clears over the right half of the square
    EXPECT_EQ(Pixel(0, h - 1), (Color32{0, 0, 0, 255}));

    top->depth = -1;  // now drawn first, the main camera clears over it
    Render();
    EXPECT_EQ(Pixel(w - 1, 0), (Color32{0, 0, 0, 255}));
}

// The dummy video driver gives a real window and a software renderer; reading
// back after Present draws the frame again.
TEST(WindowRenderer, ReadsBackAfterPresent) {
    testing_support::ResetEngine();
    RendererSettings s;
    s.headless = false;
    s.width = 64;
    s.height = 48;
    s.vsync = false;
    Renderer r(s);
    if (!r.ok()) GTEST_SKIP() << "no video: " << r.error();
    Node* c = Node::Create("cam");
    c->transform().SetPosition({0, 0, -10});
    c->AddComponent<Camera>()->backgroundColor = Color(0, 1, 0, 1);
    r.RenderFrame();
    r.Present();
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(r.ReadPixels(px, w, h));
    EXPECT_EQ(w, r.width());
    ASSERT_GE(px.size(), 4u);
    EXPECT_EQ((Color32{px[0], px[1], px[2], px[3]}), (Color32{0, 255, 0, 255}));
}

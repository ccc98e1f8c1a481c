// Render targets (a camera drawing into a picture), reading them back, and PNG files in memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/PngCodec.h"
#include "engine/render/PngJob.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "render/RenderFixture.h"

using namespace engine;
using render_test::Near;
using render_test::RenderFixture;

namespace {
const Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};

// A picture with a different colour in each quarter, so a flip or a shift shows.
std::shared_ptr<Texture> Quarters(int w, int h) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, {static_cast<uint8_t>(x < w / 2 ? 250 : 10), static_cast<uint8_t>(y < h / 2 ? 240 : 20),
                               static_cast<uint8_t>((x * 7 + y * 3) & 0xFF), 255});
    return t;
}
}  // namespace

class RenderTargetTest : public RenderFixture {
protected:
    // A second camera at the main camera's place, drawing into a w x h target.
    Camera* TargetCamera(int w, int h, float size = 5.0f) {
        Node* n = Node::Create("Photo Camera");
        n->transform().SetPosition({0, 0, -10});
        auto* cam = n->AddComponent<Camera>();
        cam->orthographicSize = size;
        cam->backgroundColor = Color(1, 1, 1, 1);
        cam->targetTexture = std::make_shared<RenderTexture>(w, h);
        return cam;
    }
};

TEST_F(RenderTargetTest, ACameraWithATargetDrawsIntoItOnlyWhenAsked) {
    Quad("q", {2, 0, 0}, 2, RED);
    Camera* photo = TargetCamera(200, 100);
    Render();
    // The frame is the main camera's alone: the target camera's white background is not on screen.
    EXPECT_EQ(Pixel(0, 0), BLACK);
    EXPECT_EQ(photo->targetTexture->drawCount(), 0u);

    ASSERT_TRUE(photo->Render());
    const RenderTexture& rt = *photo->targetTexture;
    EXPECT_EQ(rt.drawCount(), 1u);
    // 200 x 100 pixels over 20 x 10 units: 10 pixels per unit, the quad spans x 110..130, y 40..60.
    EXPECT_EQ(rt.GetPixel(120, 50), RED);
    EXPECT_EQ(rt.GetPixel(105, 50), WHITE);
    EXPECT_EQ(rt.GetPixel(0, 0), WHITE);
    // The viewport and aspect follow the target, not the 160 x 90 output.
    EXPECT_FLOAT_EQ(photo->aspect(), 2.0f);
    EXPECT_EQ(photo->pixelRect(), (Rect{0, 0, 200, 100}));
    EXPECT_NEAR(photo->WorldToScreenPoint({2, 0, 0}).x, 120.0f, 1e-3f);
    // Drawing into the target left the output as it was.
    Render();
    EXPECT_EQ(At({2, 0, 0}), RED);
    EXPECT_EQ(Pixel(0, 0), BLACK);
    // The main camera stays the one that draws to the screen.
    EXPECT_EQ(Camera::main(), camera);
}

TEST_F(RenderTargetTest, RenderWithoutATargetOrRendererFails) {
    EXPECT_FALSE(camera->Render());
    Camera* photo = TargetCamera(8, 8);
    renderer.reset();
    EXPECT_FALSE(photo->Render());
    EXPECT_EQ(photo->targetTexture->drawCount(), 0u);
}

TEST_F(RenderTargetTest, ReadPixelsCopiesARegionFromTheBottomLeft) {
    Quad("q", {2, 0, 0}, 2, RED);
    Camera* photo = TargetCamera(200, 100);
    ASSERT_TRUE(photo->Render());
    // The whole target into a picture of its size: the same pixels, the same way up.
    Texture whole(200, 100);
    whole.ReadPixels(*photo->targetTexture, {0, 0, 200, 100}, 0, 0);
    whole.Apply();
    EXPECT_EQ(whole.GetPixel(120, 50), RED);
    EXPECT_EQ(whole.GetPixel(105, 50), WHITE);
    EXPECT_EQ(whole.pixels(), photo->targetTexture->pixels());
    // A region placed elsewhere; what falls outside is skipped.
    Texture part(30, 30, std::vector<uint8_t>(30 * 30 * 4, 7));
    part.ReadPixels(*photo->targetTexture, {110, 40, 20, 20}, 20, -5);
    EXPECT_EQ(part.GetPixel(25, 0), RED);             // source row 45
    EXPECT_EQ(part.GetPixel(19, 0), (Color32{7, 7, 7, 7}));  // left of the copy: untouched
    EXPECT_EQ(part.GetPixel(25, 20), (Color32{7, 7, 7, 7}));  // above the copy (source row 65)
}

TEST(PngCodec, RoundTripsRgbAndKeepsTheOrientation) {
    auto t = Quarters(64, 36);
    const std::vector<uint8_t> png = t->EncodePNG();
    ASSERT_GT(png.size(), 33u);
    // Colour type 2 (truecolour RGB), 8 bits.
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
    std::string error;
    auto back = Texture::DecodePNG(png, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 36);
    EXPECT_EQ(back->pixels(), t->pixels());
    EXPECT_EQ(back->GetPixel(0, 0), t->GetPixel(0, 0));
}

TEST(PngCodec, RefusesDamagedFiles) {
    const std::vector<uint8_t> png = Quarters(32, 32)->EncodePNG();
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> flipped = png;
    flipped[png.size() / 2] ^= 0x5A;  // inside the image data: its checksum no longer matches
    std::vector<uint8_t> huge = png;
    huge[16] = 0x7F;  // width 2 billion
    std::vector<uint8_t> notPng(png.size(), 0x42);
    for (const auto* bad : {&truncated, &flipped, &huge, &notPng}) {
        std::string error;
        EXPECT_FALSE(Texture::DecodePNG(*bad, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(PngCodec::LooksLikePng(huge, error));
    EXPECT_NE(error.find("outside"), std::string::npos) << error;
    EXPECT_TRUE(PngCodec::LooksLikePng(png, error));
    EXPECT_FALSE(Texture::DecodePNG({}, error));
}

TEST(PngJob, EncodesAndDecodesInTheBackground) {
    auto t = Quarters(120, 80);
    auto encode = PngJob::Encode(*t);
    encode->Wait();
    ASSERT_TRUE(encode->ok()) << encode->error();
    EXPECT_EQ(encode->png(), t->EncodePNG());
    auto decode = PngJob::Decode(encode->png());
    auto broken = PngJob::Decode(std::vector<uint8_t>(encode->png().begin(), encode->png().begin() + 60));
    PngJob::WaitAll();
    EXPECT_EQ(PngJob::pending(), 0);
    ASSERT_TRUE(decode->ok());
    auto back = decode->MakeTexture();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), t->pixels());
    EXPECT_TRUE(broken->done());
    EXPECT_FALSE(broken->ok());
    EXPECT_FALSE(broken->MakeTexture());
}

TEST(TextureResize, AveragesTheCoveredPixels) {
    Texture t(4, 2);
    // Bottom row: black white black white; top row: all white.
    for (int x = 0; x < 4; ++x) {
        t.SetPixel(x, 0, x % 2 ? WHITE : BLACK);
        t.SetPixel(x, 1, WHITE);
    }
    auto half = t.Resized(2, 1);
    EXPECT_TRUE(Near(half->GetPixel(0, 0), {191, 191, 191, 255}, 1)) << half->GetPixel(0, 0);
    auto same = t.Resized(4, 2);
    EXPECT_EQ(same->pixels(), t.pixels());
    // A third of a pixel each way: partly covered pixels count by their part.
    auto three = t.Resized(3, 1);
    EXPECT_TRUE(Near(three->GetPixel(1, 0), {191, 191, 191, 255}, 1)) << three->GetPixel(1, 0);
    EXPECT_TRUE(Near(three->GetPixel(0, 0), {159, 159, 159, 255}, 1)) << three->GetPixel(0, 0);
}

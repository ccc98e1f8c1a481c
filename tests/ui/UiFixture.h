#pragma once
// A headless renderer, fresh engine and UI state, the frame loop's stage list as the frame
// driver (the EventSystem runs in the input stage), and helpers to build canvases and
// elements and to move the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/FrameDriver.h"

namespace ui_test {

using namespace engine;

// One frame: the executable's stages, drawing aside (Render draws when a test reads pixels).
inline void UiFrame(float dt = 1.0f / 60.0f) { testing_support::StepFrame(dt); }

inline void UiFrames(int n, float dt = 1.0f / 60.0f) { testing_support::StepFrames(n, dt); }

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(960, 540); }
    void TearDown() override {
        testing_support::ResetEngine();
        renderer.reset();
    }

    // Output of w x h pixels (960 x 540 is scale 0.5 of the 1920 x 1080 reference).
    void Start(int w, int h) {
        testing_support::ResetEngine();
        renderer.reset();
        RendererSettings s;
        s.width = w;
        s.height = h;
        renderer = std::make_unique<Renderer>(s);
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        Input::SetScreenSize(static_cast<float>(w), static_cast<float>(h));
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Node* n = Node::Create(name);
        Canvas* c = n->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A rect element: anchors and pivot at the centre unless changed afterwards.
    RectTransform* MakeRect(const std::string& name, Node* parent, Vec2 anchored, Vec2 size) {
        Node* n = Node::Create(name, parent);
        RectTransform* rt = n->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(anchored);
        return rt;
    }

    Image* MakeImage(const std::string& name, Node* parent, Vec2 anchored, Vec2 size, Color color = {1, 1, 1, 1}) {
        RectTransform* rt = MakeRect(name, parent, anchored, size);
        Image* im = rt->node().AddComponent<Image>();
        im->color = color;
        return im;
    }

    // --- pointer (screen pixels, y up), each taking one frame ---
    void Press(Vec2 p) {
        Input::QueuePointerDown(p);
        UiFrame();
    }
    void MoveTo(Vec2 p) {
        Input::QueuePointerMove(p);
        UiFrame();
    }
    void Release(Vec2 p) {
        Input::QueuePointerUp(p);
        UiFrame();
    }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }

    // --- pixels ---
    void Render() {
        renderer->RenderFrame();
        ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    }
    // Column x, row y counted from the top.
    Color32 Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    // Screen point (y up) to the pixel there.
    Color32 At(float x, float yUp) const { return Pixel(static_cast<int>(x), h - 1 - static_cast<int>(yUp)); }

    std::unique_ptr<Renderer> renderer;
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
};

inline bool Near(Color32 a, Color32 b, int tol = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

inline void ExpectRect(const Rect& got, const Rect& want, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}

}  // namespace ui_test

namespace engine {
inline std::ostream& operator<<(std::ostream& o, Color32 c) {
    return o << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

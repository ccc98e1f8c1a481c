// `click NAME` on UI elements: UiLocate gives the element's centre (top-left origin) and a
// scripted click through the real frame loop (App, headless) fires the button.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/app/AutomationScript.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLocate.h"
#include "support/FrameDriver.h"

namespace ui_test {
namespace {

using namespace engine;

// Every test here builds its UI under one canvas of a headless App, plays a script through Run and
// then checks counters, files or lastError. SetUp must succeed first, because MakeButton uses the
// canvas.
class Automation : public ::testing::Test {
protected:
    void SetUp() override {
        // Engine state is static and outlives a fixture, so it is cleared before the new App is
        // built on top of it.
        testing_support::ResetEngine();
        AppSettings s;
        s.headless = true;
        s.width = 1280;
        s.height = 720;
        s.maxFrames = 30;
        app = std::make_unique<App>(s);
        std::string error;
        // A failed Init returns from SetUp here with canvas still null; gtest then skips the test
        // body but still runs TearDown.
        ASSERT_TRUE(app->Init(error)) << error;
        canvas = Node::Create("Canvas")->AddComponent<Canvas>();
    }
    void TearDown() override {
        testing_support::ResetEngine();
        app.reset();
    }
    // The name is the key by which UiLocate and a script's `click` find the button. Without a
    // parent it goes straight under the canvas. Size and position are in reference pixels, not
    // screen pixels.
    Button* MakeButton(const std::string& name, Vec2 anchored, Vec2 size, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent ? parent : &canvas->node());
        auto* rt = n->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(anchored);
        n->AddComponent<Image>();
        return n->AddComponent<Button>();
    }
    // Returns the App's exit code, or -1 when the text does not parse. In that case lastError
    // keeps its old value, and the failed EXPECT_TRUE already marks the test as failed.
    int Run(const std::string& text) {
        std::string error;
        auto script = AutomationScript::Parse(text, error);
        EXPECT_TRUE(script) << error;
        if (!script) return -1;
        // The script knows names only; this hook turns them into screen positions while the App
        // runs.
        script->locate = [](const std::string& name) { return UiLocate(name); };
        const int code = app->Run(&*script);
        // The script is a local of this call, so its error text is copied out before it goes.
        lastError = script->error();
        return code;
    }
    std::unique_ptr<App> app;
    Canvas* canvas = nullptr;
    std::string lastError;
};

TEST_F(Automation, UiLocateGivesTheCentreFromTheTopLeft) {
    // 1280 x 720 is scale 2/3: a button 300 x 150 reference pixels in the top-left corner, 60 in.
    Button* b = MakeButton("Settings", {60, -60}, {300, 150});
    // With anchors and pivot in the top-left corner, (60, -60) is the button's own corner, y
    // pointing up. Its centre lies half a size further in: x = (60 + 150) * 2/3 = 140, and y = (60
    // + 75) * 2/3 = 90 counted down from the top.
    auto* rt = b->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    auto at = UiLocate("Settings");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, (60 + 150) * 2.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(at->y, (60 + 75) * 2.0f / 3.0f, 1e-3f);
    EXPECT_FALSE(UiLocate("Nothing"));
    b->node().SetActive(false);
    EXPECT_FALSE(UiLocate("Settings"));
    // Active again, so that only the disabled canvas can explain the next miss.
    b->node().SetActive(true);
    canvas->SetEnabled(false);
    EXPECT_FALSE(UiLocate("Settings"));
}

TEST_F(Automation, ScriptedClickFiresTheButton) {
    int play = 0, other = 0;
    MakeButton("Play", {300, -200}, {240, 240})->AddListener([&] { ++play; });
    MakeButton("Other", {-300, -200}, {240, 240})->AddListener([&] { ++other; });
    EXPECT_EQ(Run("click Play\nwait 0.1\n"), 0) << lastError;
    EXPECT_EQ(play, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(Automation, ScriptedClickOnAChildInANestedPanel) {
    Node* panel = Node::Create("Panel", &canvas->node());
    auto* prt = panel->AddComponent<RectTransform>();
    prt->anchorMin = {0, 0};
    prt->anchorMax = {1, 0};
    prt->pivot = {0.5f, 0};
    prt->sizeDelta = {0, 300};
    int clicks = 0;
    MakeButton("Brush", {-400, 150}, {160, 160}, panel)->AddListener([&] { ++clicks; });
    // There is no wait between the clicks: each must still be a full press and release of its own
    // to count two.
    EXPECT_EQ(Run("click Brush\nclick Brush\n"), 0) << lastError;
    EXPECT_EQ(clicks, 2);
}

TEST_F(Automation, ClickOnAMissingElementFails) {
    // This script parses; it fails only while running, when the lookup finds no such element.
    EXPECT_NE(Run("click Nowhere\n"), 0);
    EXPECT_NE(lastError.find("Nowhere"), std::string::npos) << lastError;
}

// Headless runs draw only the frames a screenshot reads: each shot must still show the
// state of the frame before it, not an older drawing.
TEST_F(Automation, ScreenshotsShowTheFrameBeforeThem) {
    Button* paint = MakeButton("Paint", {0, 0}, {400, 400});
    auto* image = paint->node().GetComponent<Image>();
    image->color = {1, 0, 0, 1};
    // The click turns red into blue, so a second shot that reused an older drawing would still be
    // red.
    paint->AddListener([&] { image->color = {0, 0, 1, 1}; });
    const auto dir = std::filesystem::temp_directory_path() / ("automation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
    EXPECT_EQ(Run("wait 0.2\nscreenshot " + a + "\nclick Paint\nwait 0.1\nscreenshot " + b + "\n"), 0) << lastError;
    // Reads the middle pixel. A file that does not load gives all zeros, which fails the checks
    // for strong red and blue below. Converting to RGBA32 fixes the byte order as r, g, b, a, and
    // rows are stepped by pitch since they may be padded.
    auto centre = [](const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return SDL_Color{};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const auto* px = static_cast<const uint8_t*>(s->pixels) + (s->h / 2) * s->pitch + (s->w / 2) * 4;
        SDL_Color c{px[0], px[1], px[2], px[3]};
        SDL_FreeSurface(s);
        return c;
    };
    const SDL_Color before = centre(a), after = centre(b);
    EXPECT_GT(before.r, 200);
    EXPECT_LT(before.b, 50);
    EXPECT_LT(after.r, 50);
    EXPECT_GT(after.b, 200);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ui_test

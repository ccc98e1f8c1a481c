// A window takes SDL's touch events: two fingers become touches 0 and 1 at their window
// positions, and a mouse is a finger too. The dummy video driver gives a real window.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "support/FrameDriver.h"

using engine::App;
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {

void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void Mouse(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

class WindowTouch : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetEngine();
        engine::AppSettings s;
        s.headless = false;
        s.width = 400;
        s.height = 200;
        app = std::make_unique<App>(s);
        std::string error;
        ASSERT_TRUE(app->Init(error)) << error;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { app.reset(); }
    void Frame() { App::RunFrame(1.0f / 60.0f); }

    std::unique_ptr<App> app;
};

}  // namespace

TEST_F(WindowTouch, TwoFingersBecomeTouchesZeroAndOne) {
    Finger(SDL_FINGERDOWN, 9000000001LL, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 77, 0.75f, 0.25f);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Window positions, y up.
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 100}));
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{300, 150}));

    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vec2{-100, 0}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // The first finger lifts; a new finger takes the free number 0 while the other keeps 1.
    Finger(SDL_FINGERUP, 9000000001LL, 0.25f, 0.5f);
    Frame();
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(WindowTouch, AMouseIsAFingerButTheMouseMadeFromATouchIsNot) {
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 40, 50);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{40, 150}));
    Mouse(SDL_MOUSEMOTION, 0, 60, 50);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 0}));
    Mouse(SDL_MOUSEBUTTONUP, 0, 60, 50);
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A touch screen's first finger: SDL sends the touch and a mouse copy of it.
    Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 200, 100);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), (Vec2{200, 100}));
}

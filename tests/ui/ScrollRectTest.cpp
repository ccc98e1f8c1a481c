// Scroll views: inertia by frame time, elastic ends, clamping, normalised position, dragging.
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

class Scroll : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* c = MakeCanvas("Canvas");
        view = MakeRect("View", &c->node(), {0, 0}, {400, 400});
        view->node().AddComponent<Image>();
        scroll = view->node().AddComponent<ScrollRect>();
        // A tall list whose top edge starts at the view's top.
        content = MakeRect("Content", &view->node(), {0, 0}, {400, 2000});
        content->anchorMin = content->anchorMax = {0.5f, 1};
        content->pivot = {0.5f, 1};
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(Scroll, InertiaDecaysByFrameTime) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->velocity = {0, 1000};
    UiFrames(60, 1.0f / 60.0f);
    // One second: the velocity keeps decelerationRate of itself.
    EXPECT_NEAR(scroll->velocity.y, 135.0f, 0.5f);
    const float after60 = content->anchoredPosition().y;
    // Exact sum of the per-frame steps.
    double expect = 0, v = 1000;
    for (int i = 0; i < 60; ++i) {
        v *= std::pow(0.135, 1.0 / 60.0);
        expect += v / 60.0;
    }
    EXPECT_NEAR(after60, expect, 0.5);

    // Half the frame rate, the same second: the same velocity, nearly the same distance.
    content->SetAnchoredPosition({0, 0});
    scroll->velocity = {0, 1000};
    UiFrames(30, 1.0f / 30.0f);
    EXPECT_NEAR(scroll->velocity.y, 135.0f, 0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, after60, after60 * 0.03f);
    // It comes to rest (below 1 unit per second it stops).
    UiFrames(300);
    EXPECT_EQ(scroll->velocity.y, 0.0f);
}

TEST_F(Scroll, NoInertiaStopsAtOnce) {
    scroll->inertia = false;
    scroll->velocity = {0, 500};
    UiFrame();
    EXPECT_EQ(scroll->velocity.y, 0.0f);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(Scroll, ElasticEndsSpringBack) {
    // Pulled 150 below its top (content top below the view top).
    content->SetAnchoredPosition({0, -150});
    UiFrames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1.0f);
    // Thrown past the far end, it comes back to show the bottom (2000 - 400 = 1600).
    content->SetAnchoredPosition({0, 1500});
    scroll->velocity = {0, 3000};
    UiFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 1600.0f, 1.0f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-3f);  // the bottom shows
}

TEST_F(Scroll, ClampedStopsAtTheEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    content->SetAnchoredPosition({0, 1500});
    scroll->velocity = {0, 3000};
    UiFrames(30);
    EXPECT_NEAR(content->anchoredPosition().y, 1600.0f, 1e-3f);
}

TEST_F(Scroll, NormalizedPosition) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-4f);  // top shows
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 1600.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 1200.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
    // The horizontal axis is off: x never moves.
    scroll->SetNormalizedPosition({1, 1});
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
}

TEST_F(Scroll, ValueChangedListenersHearMovement) {
    std::vector<Vec2> heard;
    scroll->onValueChanged.AddListener([&](Vec2 p) { heard.push_back(p); });
    UiFrame();
    EXPECT_TRUE(heard.empty());
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->velocity = {0, 200};
    UiFrame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_LT(heard[0].y, 1.0f);
}

TEST_F(Scroll, DraggedByThePointerAndThrown) {
    // The view is 200 x 200 screen pixels around (480, 270).
    Press({480, 200});
    for (int i = 1; i <= 10; ++i) MoveTo({480, 200.0f + 15.0f * i});
    // After the 10 px threshold (first move 15 px), 135 screen pixels = 270 reference pixels.
    EXPECT_NEAR(content->anchoredPosition().y, 270.0f, 1e-3f);
    EXPECT_TRUE(scroll->dragging());
    Release({480, 350});
    EXPECT_FALSE(scroll->dragging());
    const float thrownFrom = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity.y, 500.0f);  // 1800 reference pixels per second, smoothed
    UiFrames(20);
    EXPECT_GT(content->anchoredPosition().y, thrownFrom + 100.0f);
    // A disabled scroll view neither glides nor drags.
    scroll->SetEnabled(false);
    const float still = content->anchoredPosition().y;
    UiFrames(5);
    Press({480, 200});
    MoveTo({480, 300});
    Release({480, 300});
    EXPECT_EQ(content->anchoredPosition().y, still);
}

}  // namespace
}  // namespace ui_test

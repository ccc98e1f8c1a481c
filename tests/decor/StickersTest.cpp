// Stickers: picked from a bar, placed on the photo or deleted off it (a bound counts as off),
// the newer of two overlapping ones taken, two fingers pinching and turning only the selected
// sticker, a left-over finger not moving it, and presses ignored while the buy panel is open.
#include <gtest/gtest.h>

#include <cmath>

#include "decor/PhotoFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/decor/DetectTouchMovement.h"
#include "src/decor/StickersController.h"
#include "src/presentation/TweenAnimator.h"

using namespace hairsalon;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using photo_test::PhotoFixture;

namespace {

// A bar on the left third of the screen with two items (the second locked); the photo spans
// x -2..5, y -3..3 in the world.
class StickersTest : public PhotoFixture {
protected:
    void SetUp() override {
        PhotoFixture::SetUp();
        Node* canvas = UiRoot();
        Node* bar = Node::Create("Bar", canvas);
        auto* rect = bar->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        rect->sizeDelta = {500, 1080};
        rect->SetAnchoredPosition({250, 0});
        auto* scroll = bar->AddComponent<engine::ScrollRect>();
        controller = Node::Create("Stickers")->AddComponent<StickersController>();
        controller->leftScrollRect = scroll;
        controller->raycastCamera = camera;
        controller->pictureBoundsMinX = -2;
        controller->pictureBoundsMaxX = 5;
        controller->pictureBoundsMinY = -3;
        controller->pictureBoundsMaxY = 3;
        controller->pickRadius = 0.5f;
        controller->stickerMovementSpeed = 60.0f;  // a sticker keeps up with the finger in a frame
        const auto sprite = engine::Sprite::Create(engine::Texture::Solid(8, 8, {250, 200, 50, 255}));
        for (int i = 0; i < 2; ++i) {
            Node* n = Node::Create("Item" + std::to_string(i), bar);
            auto* r = n->AddComponent<engine::RectTransform>();
            r->sizeDelta = {120, 120};
            r->SetAnchoredPosition({0, i == 0 ? 200.0f : -200.0f});
            n->AddComponent<engine::Image>()->sprite = sprite;
            if (i == 1) Node::Create(StickersController::PURCHASE_LOCK, n);
            controller->stickers.emplace_back(n);
        }
        panel = Node::Create("BuyPanel")->AddComponent<TweenAnimator>();
        panel->data.resize(2);
        controller->purchasePanel = panel;
        Step();
    }
    Vec3 ItemWorld(int i) {
        const Vec2 s = controller->stickers[static_cast<size_t>(i)]->GetComponent<engine::RectTransform>()->ScreenCenter();
        return camera->ScreenToWorldPoint({s.x, s.y, 0});
    }
    Node* Placed(size_t i) const { return controller->chosenStickers[i].get(); }
    Vec3 Where(Node* n) const { return n->transform().position(); }

    StickersController* controller = nullptr;
    TweenAnimator* panel = nullptr;
};

TEST_F(StickersTest, AStickerDroppedOnThePhotoStaysAndOneDroppedOnABoundGoes) {
    Glide(ItemWorld(0), {2, 1, 0});
    ASSERT_EQ(controller->chosenStickers.size(), 1u);
    EXPECT_NEAR(Where(Placed(0)).x, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(Where(Placed(0)).z, StickersController::STICKER_Z);
    EXPECT_EQ(Placed(0)->name, "Sticker0");
    EXPECT_EQ(Placed(0)->parent()->name, "StickerParent1");
    EXPECT_FALSE(controller->stickerPicked);
    // Dropped exactly on the right bound: outside, deleted with its parent.
    Glide(ItemWorld(0), {5, 1, 0});
    EXPECT_EQ(controller->chosenStickers.size(), 1u);
    EXPECT_EQ(Node::Find("StickerParent2"), nullptr);
    // A placed sticker thrown off the photo is deleted too.
    Glide({2, 1, 0}, {7, 1, 0});
    EXPECT_TRUE(controller->chosenStickers.empty());
    EXPECT_EQ(Node::Find("StickerParent1"), nullptr);
    // A locked item is not picked.
    Glide(ItemWorld(1), {2, 1, 0});
    EXPECT_TRUE(controller->chosenStickers.empty());
}

TEST_F(StickersTest, OfTwoOverlappingStickersAPressTakesTheNewer) {
    Glide(ItemWorld(0), {1, 0, 0});
    Glide(ItemWorld(0), {1.2f, 0, 0});
    ASSERT_EQ(controller->chosenStickers.size(), 2u);
    Glide({1.1f, 0, 0}, {3, 2, 0});
    EXPECT_NEAR(Where(Placed(1)).x, 3.0f, 0.05f);
    EXPECT_NEAR(Where(Placed(0)).x, 1.0f, 0.05f);
    EXPECT_EQ(controller->selectedSticker.get(), Placed(1));
    // It draws on top of the older one from then on.
    EXPECT_GT(Placed(1)->GetComponent<engine::SpriteRenderer>()->sortingOrder,
              Placed(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(StickersTest, TwoFingersPinchAndTurnOnlyTheSelectedSticker) {
    Glide(ItemWorld(0), {0, 0, 0});
    Glide(ItemWorld(0), {3, 0, 0});
    Node* older = Placed(0);
    Node* newer = Placed(1);
    // Take the older one with the first finger, then spread and turn with the second.
    Press({0, 0, 0});
    Step();
    const Vec2 p1 = Screen({0, 0, 0});
    engine::Input::QueueTouch(1, engine::TouchPhase::Began, p1 + Vec2{100, 0});
    Step();
    for (int i = 1; i <= 5; ++i) {
        // To 200 pixels away at 90 degrees.
        const float a = 3.14159265f / 2 * i / 5, r = 100.0f + 100.0f * i / 5;
        engine::Input::QueueTouch(1, engine::TouchPhase::Moved, p1 + Vec2{r * std::cos(a), r * std::sin(a)});
        Step();
    }
    const float scale = older->transform().localScale().x;
    EXPECT_NEAR(scale, 1.0f + 100 * DetectTouchMovement::PINCH_RATIO, 0.02f);
    EXPECT_NEAR(older->transform().localEulerAngles().z, 90 * DetectTouchMovement::PINCH_TURN_RATIO, 1.0f);
    EXPECT_FLOAT_EQ(newer->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(newer->transform().localEulerAngles().z, 0.0f);
    // The second finger lifts; the first moves on, and the sticker stays until the fingers are up.
    engine::Input::QueueTouch(1, engine::TouchPhase::Ended, p1 + Vec2{0, 200});
    Step();
    const Vec3 before = Where(older);
    for (int i = 1; i <= 5; ++i) {
        Move({-0.3f * i, 0, 0});
        Step();
    }
    EXPECT_NEAR(Where(older).x, before.x, 1e-4f);
    Release({-1.5f, 0, 0});
    Step();
    // A new press moves it again.
    Glide({0, 0, 0}, {1, 1, 0});
    EXPECT_NEAR(Where(older).y, 1.0f, 0.05f);
}

TEST_F(StickersTest, WhileTheBuyPanelIsOpenAPressPicksAndSelectsNothing) {
    Glide(ItemWorld(0), {2, 1, 0});
    Node* sticker = Placed(0);
    panel->PerformTween(1);
    Glide({2, 1, 0}, {3, 2, 0});
    Glide(ItemWorld(0), {0, 0, 0});
    EXPECT_EQ(controller->chosenStickers.size(), 1u);
    EXPECT_NEAR(Where(sticker).x, 2.0f, 0.05f);
    panel->PerformTween(0);
    Step(70);
    Glide({2, 1, 0}, {3, 2, 0});
    EXPECT_NEAR(Where(sticker).x, 3.0f, 0.05f);
}

TEST_F(StickersTest, AFastScrollOfTheBarWhileDraggingDeletesTheSticker) {
    Press(ItemWorld(0));
    Step();
    ASSERT_TRUE(controller->stickerPicked);
    controller->leftScrollRect->velocity = {0, 1500};
    Move({0, 0, 0});
    Step();
    EXPECT_TRUE(controller->chosenStickers.empty());
    EXPECT_FALSE(controller->stickerPicked);
    Release({0, 0, 0});
    Step();
    EXPECT_TRUE(controller->chosenStickers.empty());
}

}  // namespace

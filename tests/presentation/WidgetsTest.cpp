// The small UI widgets: the endless list's recycling, a sprite's tap against a long
// touch, pointer-over tests, and the one-purpose helpers.
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "src/presentation/AutoDestroy.h"
#include "src/presentation/CanvasDisabler.h"
#include "src/presentation/CheckIfMouseOver.h"
#include "src/presentation/ClickListener.h"
#include "src/presentation/DisableButtonOnLongMouseDown.h"
#include "src/presentation/DisableCoverOnMouseOver.h"
#include "src/presentation/ExtensionMethods.h"
#include "src/presentation/SliderValueController.h"
#include "src/presentation/TabletClickListener.h"
#include "src/presentation/UI_InfiniteScroll.h"
#include "src/salon/state/GameManager.h"
#include "ui/UiFixture.h"

namespace ui_test {
namespace {

using hairsalon::ClickListener;

// --- endless list ---

class EndlessList : public UiFixture {
protected:
    // The cards must exist before the list is added, because it collects them as its items. Eight
    // steps of 250 fill the content's 2000 exactly, so a card that jumps by 2000 lands where the
    // row continues. Inertia is off so that the content rests where ScrollTo puts it.
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* c = MakeCanvas("Canvas");
        view = MakeRect("View", &c->node(), {0, 0}, {1000, 300});
        scroll = view->node().AddComponent<ScrollRect>();
        content = MakeRect("Content", &view->node(), {0, 0}, {2000, 300});
        scroll->content = content;
        scroll->vertical = false;
        scroll->inertia = false;
        // Eight cards 250 apart, centred on the view.
        for (int i = 0; i < 8; ++i) cards.push_back(MakeRect("Card" + std::to_string(i), &content->node(), {-875.0f + 250 * i, 0}, {200, 200}));
        list = view->node().AddComponent<hairsalon::UI_InfiniteScroll>();
        UiFrame();
        // The first scroll switches the layout off after a moment; until then nothing recycles.
        ScrollTo(1);
        UiFrames(2);
        // A fatal failure in SetUp keeps the test body from running, so each test can rely on the
        // layout being frozen.
        ASSERT_TRUE(list->hasDisabledGridComponents);
    }
    // Takes an absolute position, not a step, and runs one frame for the list to react. Passing
    // the position the content already has would be no scroll, hence the 1, 2, 3 used to start the
    // wait.
    void ScrollTo(float x) {
        content->SetAnchoredPosition({x, 0});
        UiFrame();
    }
    // Reads the sibling order, which recycling changes along with the positions: a card that jumps
    // to the other end must also become the first or last child.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < content->node().childCount(); ++i) names.push_back(content->node().GetChild(i)->name);
        return names;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    hairsalon::UI_InfiniteScroll* list = nullptr;
    std::vector<RectTransform*> cards;
};

TEST_F(EndlessList, ItemsPastTheFarEdgeJumpBackAndPastTheNearEdgeForward) {
    EXPECT_EQ(list->itemCount, 8);
    EXPECT_EQ(list->totalEnabledObjects, 8);
    // Half of the row: 8 cards x 250 / 2 = 1000.
    EXPECT_FLOAT_EQ(list->disableMarginX, 1000);
    // An endless row needs content without bounds; a clamped or elastic view would pull it back at
    // the ends.
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Unrestricted);
    // The last card at 875: 1099 from the centre stays, 1101 goes 2000 to the left.
    ScrollTo(224);
    EXPECT_FLOAT_EQ(cards[7]->anchoredPosition().x, 875);
    ScrollTo(226);
    // 875 - 2000 = -1125, which with the content at 226 shows at -899, one step to the left of
    // Card0 at -649.
    EXPECT_FLOAT_EQ(cards[7]->anchoredPosition().x, -1125);
    EXPECT_EQ(Order().front(), "Card7");  // the content's last child became its first
    EXPECT_EQ(Order().back(), "Card6");
    // Back the other way: past -1000 a card goes 2000 to the right (the recycled one first).
    ScrollTo(0);
    // With the content back at 0 the recycled card lies at -1125, past -1000, and returns to 875.
    // Card0 at -875 is still inside.
    EXPECT_FLOAT_EQ(cards[7]->anchoredPosition().x, 875);
    EXPECT_EQ(Order().front(), "Card0");
    ScrollTo(-124);
    EXPECT_FLOAT_EQ(cards[0]->anchoredPosition().x, -875);
    ScrollTo(-126);
    // At -124 Card0 is 999 left of the centre and stays; at -126 it is 1001 away and goes to -875
    // + 2000 = 1125.
    EXPECT_FLOAT_EQ(cards[0]->anchoredPosition().x, 1125);
    EXPECT_FLOAT_EQ(cards[7]->anchoredPosition().x, 875);
    EXPECT_EQ(Order().back(), "Card0");
}

// Both directions on: both rules run, so a card past the far edge across still comes round.
TEST_F(EndlessList, WithBothDirectionsOnTheAcrossRuleRunsToo) {
    scroll->vertical = true;
    // Switching the node off and on also clears hasDisabledGridComponents, so the short scroll and
    // the two frames of SetUp have to be repeated before anything recycles.
    view->node().SetActive(false);
    view->node().SetActive(true);  // the list is collected again with both directions
    ScrollTo(2);
    UiFrames(2);
    ASSERT_TRUE(list->isHorizontal && list->isVertical && list->hasDisabledGridComponents);
    ScrollTo(226);
    EXPECT_FLOAT_EQ(cards[7]->anchoredPosition().x, -1125);
    // The cards lie in one row at height 0, so the rule for the other direction has nothing to
    // move.
    EXPECT_FLOAT_EQ(cards[7]->anchoredPosition().y, 0);
}

// Hidden in the very frame of its first scroll, the list freezes its layout at the next one.
TEST_F(EndlessList, HiddenDuringTheFirstScrollItFreezesItsLayoutLater) {
    view->node().SetActive(false);
    view->node().SetActive(true);
    ASSERT_FALSE(list->hasDisabledGridComponents);
    content->SetAnchoredPosition({2, 0});
    UiFrame();  // the scroll starts the short wait
    // The frames that would normally end the wait pass while the list is hidden. It must not be
    // left believing that a wait is still running, or the scroll to 3 would start no new one.
    view->node().SetActive(false);
    UiFrames(2);
    view->node().SetActive(true);
    ScrollTo(3);
    UiFrames(2);
    EXPECT_TRUE(list->hasDisabledGridComponents);
    ScrollTo(226);
    EXPECT_FLOAT_EQ(cards[7]->anchoredPosition().x, -1125);
}

TEST_F(EndlessList, WithoutAScrollViewItStaysIdle) {
    Node* n = Node::Create("Plain");
    auto* l = n->AddComponent<hairsalon::UI_InfiniteScroll>();
    UiFrames(2);
    // This node has no ScrollRect, so the list must collect nothing and survive its frames without
    // one.
    EXPECT_TRUE(l->items.empty());
    EXPECT_FALSE(l->hasDisabledGridComponents);
}

// --- a sprite's click ---

class CountingClicks : public ClickListener {
public:
    // Replaces the click's effect with a count, so the tests see just when the listener decides
    // that a touch was a click.
    void ProcessClick() override { ++clicks; }
    int clicks = 0;
};

class SpriteClick : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Node* cam = Node::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 5;
        Node* tile = Node::Create("Tile");
        sprite = tile->AddComponent<SpriteRenderer>();
        sprite->color = Color::From32({200, 100, 50, 255});
        tile->AddComponent<BoxCollider2D>(Vec2{2, 2});
        listener = tile->AddComponent<CountingClicks>();
        // Multiplying by 128/255 roughly halves each colour channel: 200, 100, 50 becomes 100, 50,
        // 25. The alpha factor of 255 keeps the sprite opaque.
        listener->clickedColorMultiplyer = {128, 128, 128, 255};
        UiFrame();
    }
    // 54 pixels to a unit on 960 x 540: the tile spans 426..534 across.
    static constexpr Vec2 kOn{480, 270}, kOff{700, 270};
    SpriteRenderer* sprite = nullptr;
    CountingClicks* listener = nullptr;
};

// The limit between tap and long touch lies somewhere from 0.15 to 0.25 seconds. Leaving the
// sprite during the hold does not cancel the click; what counts is where the pointer is at the
// release.
TEST_F(SpriteClick, ATapClicksALongTouchOrAReleaseOffItDoesNot) {
    struct Case {
        const char* what;
        float hold;
        bool slideOffAndBack, releaseOff;
        int clicks;
    };
    const Case cases[] = {
        {"short tap", 0.15f, false, false, 1},
        {"long touch", 0.25f, false, false, 0},
        {"off and back on", 0.15f, true, false, 1},
        {"released off", 0.15f, false, true, 0},
    };
    for (const Case& c : cases) {
        listener->clicks = 0;
        Press(kOn);
        UiFrame();
        EXPECT_EQ(sprite->color.To32(), (Color32{100, 50, 25, 255})) << c.what;  // pressed tint
        // At 60 frames a second 0.15 gives 9 - 2 = 7 turns of the loop and 0.25 gives 15 - 2 = 13.
        // With 7 turns the pointer slides off at turn 2 and back at turn 4, or leaves for good at
        // turn 6.
        const int frames = static_cast<int>(c.hold * 60) - 2;
        for (int i = 0; i < frames; ++i) {
            if (c.slideOffAndBack && i == 2) MoveTo(kOff);
            else if (c.slideOffAndBack && i == 4) MoveTo(kOn);
            else if (c.releaseOff && i == frames - 1) MoveTo(kOff);
            else UiFrame();
        }
        Release(c.releaseOff ? kOff : kOn);
        EXPECT_EQ(listener->clicks, c.clicks) << c.what;
        // The tint must go at the release whether or not it counted as a click.
        EXPECT_EQ(sprite->color.To32(), (Color32{200, 100, 50, 255})) << c.what;
        // Leaves the sprite so that the next case begins with the pointer coming from outside.
        MoveTo(kOff);
    }
}

// A slow frame can hold a whole tap: the press and its release arrive together.
TEST_F(SpriteClick, APressAndItsReleaseInOneFrameClick) {
    MoveTo(kOff);
    // Both events are queued by hand before a single UiFrame, so the listener has no frame in
    // between in which to see the button held.
    Input::QueuePointerDown(kOn);
    Input::QueuePointerUp(kOn);
    UiFrame();
    EXPECT_EQ(listener->clicks, 1);
    EXPECT_EQ(sprite->color.To32(), (Color32{200, 100, 50, 255}));
    // Off the sprite it is no click.
    Input::QueuePointerDown(kOff);
    Input::QueuePointerUp(kOff);
    UiFrame();
    EXPECT_EQ(listener->clicks, 1);
}

TEST_F(SpriteClick, NoClickWhileTheWhiteFadeShows) {
    Canvas* canvas = MakeCanvas("Fade");
    Image* white = MakeImage("White", &canvas->node(), {0, 0}, {1920, 1080}, {1, 1, 1, 0.5f});
    // The image covers the sprite but takes no raycasts, so the refused click can be put down to
    // the fade's alpha and not to UI lying under the pointer.
    white->raycastTarget = false;
    hairsalon::GameManager::whiteBackground = white;
    Tap(kOn);
    EXPECT_EQ(listener->clicks, 0);
    // The image is still there and active; an alpha of 0 alone lets clicks through again.
    white->color.a = 0;
    MoveTo(kOff);
    Tap(kOn);
    EXPECT_EQ(listener->clicks, 1);
    // The field is static and would otherwise carry this test's image into the next ones.
    hairsalon::GameManager::whiteBackground = nullptr;
}

TEST_F(SpriteClick, TheTabletRunsWhatItsSceneGaveItUnlessThePointerIsOverTheUi) {
    auto* tablet = Node::Find("Tile")->AddComponent<hairsalon::TabletClickListener>();
    int opened = 0;
    tablet->clickEvent.AddListener([&] { ++opened; });
    Tap(kOn);
    EXPECT_EQ(opened, 1);
    MakeImage("Panel", &MakeCanvas("Panel")->node(), {0, 0}, {1920, 1080});
    MoveTo(kOn);
    // Called directly, past the listener's own press and release handling, to show that
    // ProcessClick itself looks for UI under the pointer.
    tablet->ProcessClick();
    EXPECT_EQ(opened, 1);
}

TEST_F(SpriteClick, PointerOverChecksTheCollidersUnderThePointerWithTheLiftedOffset) {
    auto* check = Node::Find("Tile")->AddComponent<hairsalon::CheckIfMouseOver>();
    MoveTo(kOn);
    EXPECT_TRUE(check->Check());
    // 1.1 units below the tile's bottom edge, lifted by the offset, is over it.
    MoveTo({480, 270 - 54 * 1.9f});
    // The pointer is 1.9 units below the centre and the collider reaches 1 unit down, so the plain
    // check misses by 0.9.
    EXPECT_FALSE(check->Check());
    check->withOffset = true;
    EXPECT_TRUE(check->Check());
}

TEST_F(SpriteClick, CoverHearsExitOffItAndOverWithTheButtonClickOnlyWhileHeldOnIt) {
    auto* cover = Node::Find("Tile")->AddComponent<hairsalon::DisableCoverOnMouseOver>();
    // The button sits far from the sprite, so the pointer cannot press it and its clicks can come
    // only from the cover.
    Button* button = MakeImage("Button", &MakeCanvas("Canvas")->node(), {400, 200}, {10, 10})->node().AddComponent<Button>();
    cover->buttonToInvoke = button;
    int exits = 0, overs = 0, clicks = 0;
    cover->onMouseExitEvent.AddListener([&] { ++exits; });
    cover->onMouseOverEvent.AddListener([&] { ++overs; });
    button->onClick.AddListener([&] { ++clicks; });
    MoveTo(kOff);
    // Tests for more than zero because the event may fire on several frames while the pointer
    // stays away.
    EXPECT_GT(exits, 0);
    EXPECT_EQ(overs + clicks, 0);
    exits = 0;
    MoveTo(kOn);
    EXPECT_EQ(exits + overs + clicks, 0);  // over it but not held
    Press(kOn);
    EXPECT_EQ(exits, 0);
    EXPECT_GT(overs, 0);
    // Each over event goes together with one invocation of the button.
    EXPECT_EQ(clicks, overs);
}

// --- one-purpose helpers ---

class Helpers : public UiFixture {};

TEST_F(Helpers, ColourMultiplyAndEquality) {
    // Channels are multiplied as fractions of 255, alpha included: 255 x 128 / 255 = 128, and an
    // alpha factor of 0 gives 0.
    EXPECT_EQ(ClickListener::Multiply({255, 128, 10, 255}, {128, 255, 255, 0}), (Color32{128, 128, 10, 0}));
    EXPECT_TRUE(hairsalon::ExtensionMethods::EqualsTo({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(hairsalon::ExtensionMethods::EqualsTo({1, 2, 3, 4}, {1, 2, 3, 5}));
}

TEST_F(Helpers, ToggleCanvasesTwiceRestoresThemExceptItsOwnAndTheAvoided) {
    Canvas* own = MakeCanvas("Own");
    Canvas* a = MakeCanvas("A");
    Canvas* b = MakeCanvas("B");
    Canvas* avoided = MakeCanvas("Avoided");
    b->SetEnabled(false);
    auto* d = own->node().AddComponent<hairsalon::CanvasDisabler>();
    d->canvasesToAvoid.emplace_back(avoided);
    UiFrame();
    d->ToggleCanvases();
    EXPECT_FALSE(a->enabled());
    // A toggle flips each canvas's own state, so one that was disabled comes on.
    EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(avoided->enabled());
    Destroy(&b->node());
    // The frame lets the destruction take effect before the second toggle meets the canvas.
    UiFrame();
    d->ToggleCanvases();  // a destroyed one is passed over
    EXPECT_TRUE(a->enabled());
}

// Only the scene's own canvases that show: the ad overlay is kept across scenes, and a panel
// switched off stays off.
TEST_F(Helpers, ToggleCanvasesLeavesKeptAndHiddenCanvasesAlone) {
    Canvas* own = MakeCanvas("Own");
    Canvas* scene = MakeCanvas("Scene");
    Canvas* overlay = MakeCanvas("AdOverlay");
    engine::SceneManager::DontDestroyOnLoad(&overlay->node());
    Canvas* hidden = MakeCanvas("Hidden");
    hidden->node().SetActive(false);
    auto* d = own->node().AddComponent<hairsalon::CanvasDisabler>();
    UiFrame();
    d->ToggleCanvases();
    EXPECT_FALSE(scene->enabled());
    EXPECT_TRUE(overlay->enabled());
    EXPECT_TRUE(hidden->enabled());
    // Now this canvas shows, yet the second toggle must not disable it: that call undoes the first
    // one on the canvases chosen then, and does not choose again.
    hidden->node().SetActive(true);
    d->ToggleCanvases();
    EXPECT_TRUE(scene->enabled());
    EXPECT_TRUE(hidden->enabled());
}

TEST_F(Helpers, LongPressDisablesTheButtonUntilCountingStops) {
    Node* n = Node::Create("Hold");
    auto* button = n->AddComponent<Button>();
    auto* d = n->AddComponent<hairsalon::DisableButtonOnLongMouseDown>();
    d->buttonToDisable = button;
    d->mouseDownThreshold = 0.5f;
    d->SetCalculateTime(true);
    // The threshold of 0.5 seconds is 30 frames. After 29 the button still works and after 31 it
    // does not, which leaves a frame either side for rounding.
    UiFrames(29);
    EXPECT_TRUE(button->interactable);
    UiFrames(2);
    EXPECT_FALSE(button->interactable);
    // Stopping the count gives the button back on the next frame and sets the time to zero, so a
    // later press starts from nothing.
    d->SetCalculateTime(false);
    UiFrame();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(d->passedTime, 0);
}

TEST_F(Helpers, HeldButtonsMoveASliderByFrameTime) {
    Node* n = Node::Create("Slider");
    auto* slider = n->AddComponent<Slider>();
    slider->SetValue(0.5f);
    auto* c = n->AddComponent<hairsalon::SliderValueController>();
    c->slider = slider;
    c->valueChangeSpeed = 0.6f;
    c->Increase();
    c->Decrease();  // increase wins
    // 30 frames are half a second, and 0.6 x 0.5 = 0.3 takes the slider from 0.5 to 0.8. Were both
    // directions applied they would cancel out.
    UiFrames(30);
    EXPECT_NEAR(slider->value(), 0.8f, 1e-4);
    // Reset drops the held increase; without it the following Decrease would lose again.
    c->Reset();
    c->Decrease();
    UiFrames(30);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
    c->Reset();
    UiFrames(10);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
}

TEST_F(Helpers, AutoDestroyAfterATimeOrAfterMovement) {
    auto make = [](const char* name, bool afterMovement, bool body) {
        // The batch holds start-up back until the delay, the mode and the body are all in place.
        World::Batch batch;
        Node* n = Node::Create(name);
        // Without gravity the body stays at rest, so it moves only once the test gives it a
        // velocity.
        if (body) n->AddComponent<RigidBody2D>()->SetGravityScale(0);
        auto* a = n->AddComponent<hairsalon::AutoDestroy>();
        a->destroyIn = 0.5f;
        a->destroyAfterMovement = afterMovement;
        return a;
    };
    make("Timed", false, false);
    auto* still = make("Still", true, true);
    make("NoBody", true, false);
    // 35 frames are about 0.58 seconds, past the delay of 0.5. The timed node goes, while the
    // resting one has not begun its countdown.
    UiFrames(35);
    EXPECT_EQ(Node::Find("Timed"), nullptr);
    // Must be fatal: the component pointer is used next and would dangle if the node had gone.
    ASSERT_NE(Node::Find("Still"), nullptr);
    EXPECT_FALSE(still->marked);
    still->rb->SetVelocity({1, 0});
    UiFrame();
    EXPECT_TRUE(still->marked);
    UiFrames(32);
    EXPECT_EQ(Node::Find("Still"), nullptr);
    // A node that waits for movement but has no body is not destroyed.
    EXPECT_NE(Node::Find("NoBody"), nullptr);
}

}  // namespace
}  // namespace ui_test

// Pointer delivery: down / up / click, drags, enter / exit, event triggers, handler interfaces, buttons.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/ScrollRect.h"

namespace ui_test {
namespace {

// Records what reaches it.
class Recorder : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    // Must be set before any event arrives, as the handlers use it unchecked. Recorders in one
    // test share the fixture's log, so it also shows the order of events between nodes.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData& e) override {
        log->push_back(node().name + ":down");
        // Copied out for the test to check after the frame; an event without a pressed node gives
        // an empty name.
        pressPosition = e.pressPosition;
        pressedNode = e.pointerPress ? e.pointerPress->name : "";
    }
    void OnPointerUp(const PointerEventData&) override { log->push_back(node().name + ":up"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back(node().name + ":click"); }
    Vec2 pressPosition;
    std::string pressedNode;
};

class Dragger : public Component, public DragHandler {
public:
    std::vector<std::string>* log = nullptr;
    // Holds the movement of the latest drag event only, not the sum of the drag.
    Vec2 lastDelta;
    void OnBeginDrag(const PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(const PointerEventData& e) override {
        log->push_back("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { log->push_back("end"); }
};

class Events : public UiFixture {
protected:
    void SetUp() override {
        // The base fixture must be up before a canvas can be made in it.
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
    // The middle of a 960 x 540 screen in screen pixels. Elements are sized in reference pixels at
    // scale 0.5, so a 200 x 200 image in the middle reaches 50 pixels from here to each side.
    const Vec2 centre{480, 270};
};

TEST_F(Events, DownUpAndClickOnTheSameElement) {
    Image* im = MakeImage("Target", &canvas->node(), {0, 0}, {200, 200});
    auto* r = im->node().AddComponent<Recorder>();
    r->log = &log;
    // Pressed off the middle on purpose: pressPosition must be the pointer's position, not the
    // element's centre. The offset (10, 5) is well inside the 50 pixels to each edge.
    Press(centre + Vec2{10, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down"}));
    EXPECT_EQ(EventSystem::currentPressedNode(), &im->node());
    EXPECT_EQ(r->pressedNode, "Target");
    EXPECT_EQ(r->pressPosition, (centre + Vec2{10, 5}));
    UiFrame();  // held
    // The log checked next has one down only, so the held frame before this must not have repeated
    // it.
    Release(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:up", "Target:click"}));
    EXPECT_EQ(EventSystem::currentPressedNode(), nullptr);
}

// The up goes to the node that took the press, wherever the pointer is by then. The click also
// needs the pointer to be over that node at the release, so leaving in between does no harm if it
// comes back.
TEST_F(Events, NoClickWhenReleasedElsewhere) {
    Image* im = MakeImage("Target", &canvas->node(), {0, 0}, {200, 200});
    im->node().AddComponent<Recorder>()->log = &log;
    Image* other = MakeImage("Other", &canvas->node(), {600, 0}, {200, 200});
    other->node().AddComponent<Recorder>()->log = &log;
    Press(centre);
    MoveTo({20, 20});
    Release({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:up"}));
    // Released over another element: that one gets nothing either.
    log.clear();
    Press(centre);
    MoveTo({480 + 150, 270});
    Release({480 + 150, 270});
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:up"}));
    // Sliding off and back on before the release still clicks.
    log.clear();
    Press(centre);
    MoveTo({480 + 150, 270});
    MoveTo(centre);
    Release(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:up", "Target:click"}));
}

TEST_F(Events, PressAndReleaseInOneFrameClick) {
    Image* im = MakeImage("Target", &canvas->node(), {0, 0}, {200, 200});
    im->node().AddComponent<Recorder>()->log = &log;
    // Both edges wait in the queue for a single frame, as with a tap shorter than a frame. They
    // must be handled in order, or the tap would be lost.
    Input::QueuePointerDown(centre);
    Input::QueuePointerUp(centre);
    UiFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:up", "Target:click"}));
}

// The icon lies over the panel at the pressed point and is its child. The log names the panel,
// since the event is delivered on the node that has the handler and not on the one that was hit.
TEST_F(Events, EventsBubbleToTheNearestHandler) {
    Image* panel = MakeImage("Panel", &canvas->node(), {0, 0}, {400, 400});
    panel->node().AddComponent<Recorder>()->log = &log;
    MakeImage("Icon", &panel->node(), {0, 0}, {100, 100});  // handles nothing itself
    Tap(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(Events, IsPointerOverGameObject) {
    MakeImage("Bar", &canvas->node(), {0, -440}, {1920, 200});  // bottom bar, 100 px high on screen
    // The bar's centre is 440 reference pixels below the middle and it is 200 high, so it spans
    // -540 to -340, which is y 0 to 100 on screen. The point at y 40 is on it and the one at y 300
    // is above it.
    MoveTo({300, 40});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_EQ(EventSystem::currentHoveredNode()->name, "Bar");
    MoveTo({300, 300});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // Graphics that take no hits do not count.
    Image* deco = MakeImage("Decoration", &canvas->node(), {0, 0}, {1920, 1080});
    // The decoration fills the whole canvas and so lies under the pointer; only this flag keeps
    // the answer false.
    deco->raycastTarget = false;
    UiFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // Without an Update this frame the answer is tested afresh.
    Input::QueuePointerMove({300, 40});
    // Input and time move to a new frame but the event system does not run. The pointer was last
    // seen at (300, 300), off the bar, so an answer kept from that frame would wrongly be false.
    Input::BeginFrame();
    Time::BeginFrame(1.0f / 60.0f);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

// Two questions are kept apart: IsPointerOverGameObject follows the pointer from frame to frame,
// while pressStartedOverUi is settled at the press and holds until the release.
TEST_F(Events, APressOnTheUiCountsAsOverItUntilItsRelease) {
    MakeImage("Bar", &canvas->node(), {0, -440}, {1920, 200});  // bottom bar, 100 px high on screen
    Press({300, 40});
    EXPECT_TRUE(EventSystem::pressStartedOverUi());
    MoveTo({300, 300});  // dragged off the bar: still the bar's press
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::pressStartedOverUi());
    Release({300, 300});
    EXPECT_FALSE(EventSystem::pressStartedOverUi());
    Press({300, 300});  // a press beside the UI stays off it when dragged onto it
    MoveTo({300, 40});
    EXPECT_FALSE(EventSystem::pressStartedOverUi());
    Release({300, 40});
}

TEST_F(Events, EventTriggerEntriesFire) {
    Image* im = MakeImage("Trigger", &canvas->node(), {0, 0}, {200, 200});
    auto* t = im->node().AddComponent<EventTrigger>();
    for (auto type : {EventTriggerType::PointerEnter, EventTriggerType::PointerExit, EventTriggerType::PointerDown,
                      EventTriggerType::PointerUp, EventTriggerType::PointerClick}) {
        // The type is captured by value because the loop variable is gone by the time an entry
        // fires.
        t->AddEntry(type, [this, type](const PointerEventData&) { log.push_back(std::to_string(int(type))); });
    }
    EXPECT_EQ(t->entries().size(), 5u);
    MoveTo(centre);
    Press(centre);
    Release(centre);
    // The release leaves the pointer over the element, so the exit comes only with this move.
    MoveTo({10, 10});
    // enter 0, down 2, up 3, click 4, exit 1
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "3", "4", "1"}));
    t->ClearEntries();
    log.clear();
    // With its entries still there, this tap would log at least a down, an up and a click.
    Tap(centre);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, PressEntriesCanBeReplacedWhileRunning) {
    // As ButtonAnimator does: a trigger whose entries are rebuilt from a callback.
    Image* im = MakeImage("Trigger", &canvas->node(), {0, 0}, {200, 200});
    auto* t = im->node().AddComponent<EventTrigger>();
    // The callback clears the list that holds it and then goes on using its captured pointers, so
    // the trigger must keep a running callback alive. The new entry must wait for the next press:
    // the first tap logs "first" alone.
    t->AddEntry(EventTriggerType::PointerDown, [this, t](const PointerEventData&) {
        log.push_back("first");
        t->ClearEntries();
        t->AddEntry(EventTriggerType::PointerDown, [this](const PointerEventData&) { log.push_back("second"); });
    });
    Tap(centre);
    Tap(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Events, ButtonClicksOnlyWhenInteractable) {
    Image* im = MakeImage("Play", &canvas->node(), {0, 0}, {200, 200});
    auto* b = im->node().AddComponent<Button>();
    int clicks = 0;
    // Two listeners, one added through the button and one through onClick, so a tap that gets
    // through counts two: 2 after the first tap, 4 after the last.
    b->AddListener([&] { ++clicks; });
    b->onClick.AddListener([&] { ++clicks; });
    Tap(centre);
    EXPECT_EQ(clicks, 2);
    b->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 2);
    // Each obstacle is lifted before the next is set, so the flag, the group and the disabled
    // component are each shown to block the click by themselves.
    b->interactable = true;
    auto* g = canvas->node().AddComponent<CanvasGroup>();
    g->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 2);
    g->interactable = true;
    b->SetEnabled(false);
    Tap(centre);
    EXPECT_EQ(clicks, 2);
    b->SetEnabled(true);
    Tap(centre);
    EXPECT_EQ(clicks, 4);
}

// The trigger and the button sit on one node and both must be served: the trigger's press entries
// may not use up the press that the button needs for its click.
TEST_F(Events, ButtonWithPressEntriesStillClicks) {
    Image* im = MakeImage("Tool", &canvas->node(), {0, 0}, {200, 200});
    auto* b = im->node().AddComponent<Button>();
    auto* t = im->node().AddComponent<EventTrigger>();
    t->AddEntry(EventTriggerType::PointerDown, [this](const PointerEventData&) { log.push_back("down"); });
    t->AddEntry(EventTriggerType::PointerUp, [this](const PointerEventData&) { log.push_back("up"); });
    b->AddListener([this] { log.push_back("click"); });
    Tap(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Events, DragsBeginPastTheThreshold) {
    Image* im = MakeImage("Handle", &canvas->node(), {0, 0}, {400, 400});
    auto* d = im->node().AddComponent<Dragger>();
    d->log = &log;
    Press(centre);
    MoveTo(centre + Vec2{5, 0});  // under the 10 px threshold
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventSystem::isDragging());
    // Passing the threshold gives begin and the first drag in the same frame.
    MoveTo(centre + Vec2{25, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag"}));
    EXPECT_TRUE(EventSystem::isDragging());
    // The delta counts from the previous frame's position, 25 - 5 = 20, not from the press, which
    // would give 25.
    EXPECT_EQ(d->lastDelta, (Vec2{20, 0}));
    UiFrame();  // no movement: no drag event
    MoveTo(centre + Vec2{25, 30});
    // Released where the pointer already is, so this adds only the end and no third drag.
    Release(centre + Vec2{25, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_FALSE(EventSystem::isDragging());
}

// The item handles presses but not drags, so a drag that starts on it is taken by the scroll view
// above it, and that takes the press away from the button.
TEST_F(Events, DraggingAScrollViewCancelsTheClickOfTheButtonPressed) {
    RectTransform* view = MakeRect("View", &canvas->node(), {0, 0}, {800, 800});
    view->node().AddComponent<Image>();
    auto* scroll = view->node().AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", &view->node(), {0, 0}, {800, 2400});
    scroll->content = content;
    scroll->horizontal = false;
    // Keeps edge limits out of the distance checked at the end.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    Image* item = MakeImage("Item", &content->node(), {0, 0}, {300, 300});
    auto* button = item->node().AddComponent<Button>();
    auto* rec = item->node().AddComponent<Recorder>();
    rec->log = &log;
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    // A tap clicks the item.
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    log.clear();
    // A drag moves the content instead; the item lets go at once and is not clicked.
    Press(centre);
    // The item reaches 75 screen pixels from the centre, so the pointer is still over it at 40 and
    // at 60. The click is therefore lost to the drag and not to sliding off.
    MoveTo(centre + Vec2{0, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"Item:down", "Item:up"}));
    MoveTo(centre + Vec2{0, 60});
    Release(centre + Vec2{0, 60});
    EXPECT_EQ(clicks, 1);
    // Still the down and the early up: the real release must not bring a second up.
    EXPECT_EQ(log.size(), 2u);
    // The drag starts where it began (40 px up); the 20 screen pixels after it are 40 reference
    // pixels, and the glide after the release adds a little.
    EXPECT_GE(content->anchoredPosition().y, 40.0f);
    EXPECT_LE(content->anchoredPosition().y, 60.0f);
    // Exactly zero, because horizontal scrolling is off.
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
}

TEST_F(Events, ADestroyedPressedNodeIsForgotten) {
    Image* im = MakeImage("Target", &canvas->node(), {0, 0}, {200, 200});
    im->node().AddComponent<Recorder>()->log = &log;
    Press(centre);
    // The recorder dies with its node while the button is still held. The event system must drop
    // its pointer to the node, or the release would reach freed memory; the log belongs to the
    // fixture and stays readable.
    DestroyImmediate(&im->node());
    EXPECT_EQ(EventSystem::currentPressedNode(), nullptr);
    Release(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down"}));
}

}  // namespace
}  // namespace ui_test

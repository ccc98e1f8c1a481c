/*
 * Turns the polled mouse state into hover, press, click and drag events on UI nodes. Each Update
 * raycasts once, takes the front hit as the target, then runs hover, press, drag and release in
 * that order over the shared state g. Events go to the nearest node, from the target upwards, that
 * has a handler, except enter and exit, which go to each node of the hover chain. Handlers may
 * destroy nodes or reset g in the middle of a phase, so nodes are held as Refs and fetched again
 * after deliveries.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

using Type = EventTriggerType;

struct PointerState {
    PointerEventData data;
    // rawPress is the node that was hit; press is the node at or above it that takes the down or
    // click, and drag the one that takes drags. They can be three different nodes.
    Ref<Node> press, rawPress, drag, hovered;
    std::vector<Ref<Node>> hoverChain;  // the hovered node and its ancestors, deepest first
    bool pressActive = false;
    bool pressOverUi = false;  // the current press landed on a UI element
    bool dragging = false;
    Vec2 lastPosition;
    bool havePosition = false;
    // Frame in which overUi was worked out; -1 until the first Update.
    int64_t overFrame = -1;
    bool overUi = false;
};

PointerState g;
// Scratch list shared by the raycasts here; the next one reuses it, so its contents should not be
// kept across handler calls.
std::vector<Graphic*> g_hits;
std::vector<Component*> g_targets;

// A component qualifies through an EventTrigger entry or through the handler interface.
// DragHandler counts for all three drag events, even if it overrides just one.
bool Handles(Component* c, Type t) {
    if (auto* trig = dynamic_cast<EventTrigger*>(c); trig && trig->Handles(t)) return true;
    switch (t) {
        case Type::PointerDown: return dynamic_cast<PointerDownHandler*>(c) != nullptr;
        case Type::PointerUp: return dynamic_cast<PointerUpHandler*>(c) != nullptr;
        case Type::PointerClick: return dynamic_cast<PointerClickHandler*>(c) != nullptr;
        case Type::PointerEnter: return dynamic_cast<PointerEnterHandler*>(c) != nullptr;
        case Type::PointerExit: return dynamic_cast<PointerExitHandler*>(c) != nullptr;
        case Type::BeginDrag:
        case Type::Drag:
        case Type::EndDrag: return dynamic_cast<DragHandler*>(c) != nullptr;
    }
    return false;
}

// A component that is both a trigger and a handler gets the event twice, trigger first.
void Send(Component* c, Type t, const PointerEventData& d) {
    if (auto* trig = dynamic_cast<EventTrigger*>(c); trig && trig->Handles(t)) trig->Invoke(t, d);
    switch (t) {
        case Type::PointerDown:
            if (auto* h = dynamic_cast<PointerDownHandler*>(c)) h->OnPointerDown(d);
            break;
        case Type::PointerUp:
            if (auto* h = dynamic_cast<PointerUpHandler*>(c)) h->OnPointerUp(d);
            break;
        case Type::PointerClick:
            if (auto* h = dynamic_cast<PointerClickHandler*>(c)) h->OnPointerClick(d);
            break;
        case Type::PointerEnter:
            if (auto* h = dynamic_cast<PointerEnterHandler*>(c)) h->OnPointerEnter(d);
            break;
        case Type::PointerExit:
            if (auto* h = dynamic_cast<PointerExitHandler*>(c)) h->OnPointerExit(d);
            break;
        case Type::BeginDrag:
            if (auto* h = dynamic_cast<DragHandler*>(c)) h->OnBeginDrag(d);
            break;
        case Type::Drag:
            if (auto* h = dynamic_cast<DragHandler*>(c)) h->OnDrag(d);
            break;
        case Type::EndDrag:
            if (auto* h = dynamic_cast<DragHandler*>(c)) h->OnEndDrag(d);
            break;
    }
}

bool NodeHandles(const Node& n, Type t) {
    for (auto& c : n.components())
        if (c->isActiveAndEnabled() && Handles(c.get(), t)) return true;
    return false;
}

// The nearest node from `n` up that handles `t`.
Node* FindHandler(Node* n, Type t) {
    for (; n; n = n->parent())
        if (NodeHandles(*n, t)) return n;
    return nullptr;
}

// Delivers `t` to every handling component of `n`; false when none handled it.
bool Execute(Node* n, Type t, PointerEventData& d) {
    if (!n) return false;
    // Targets are gathered before any is called, because a handler may add or remove components
    // and upset a walk over the node's own list. Each is then checked again, as an earlier handler
    // may have disabled or destroyed it.
    std::vector<Ref<Component>> targets;
    for (auto& c : n->components())
        if (c->isActiveAndEnabled() && Handles(c.get(), t)) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) Send(c, t, d);
    return !targets.empty();
}

// Copies the node state of g into the event data. It has to run again after g changes and before
// the next delivery, or handlers would read old nodes.
void FillNodes(PointerEventData& d) {
    d.pointerEnter = g.hovered.get();
    d.pointerPress = g.press.get();
    d.rawPointerPress = g.rawPress.get();
    d.pointerDrag = g.drag.get();
    d.dragging = g.dragging;
}

// This frame's hover chain and the last one: kept between frames so a pointer resting
// on the UI builds and copies nothing.
std::vector<Ref<Node>> g_newChain, g_oldChain;

// Sends exits, then enters, each deepest first, and only to nodes that are in one chain and not
// the other. Moving from child A to child B of the same parent exits A and enters B; the parent
// hears nothing.
void UpdateHover(Node* target) {
    g_newChain.clear();
    for (Node* n = target; n; n = n->parent()) g_newChain.emplace_back(n);
    // The chains are compared too, since the same target may have been given new ancestors.
    if (g.hovered == target && g_newChain == g.hoverChain) return;  // nothing entered or left
    auto contains = [](const std::vector<Ref<Node>>& v, const Ref<Node>& r) {
        return std::find(v.begin(), v.end(), r) != v.end();
    };
    // The new state is stored before any handler runs, so handlers see the node now hovered.
    g_oldChain.swap(g.hoverChain);
    g.hoverChain.assign(g_newChain.begin(), g_newChain.end());
    g.hovered = target;
    // Index walks over the scratch chains: handlers may reset the pointer state.
    for (size_t i = 0; i < g_oldChain.size(); ++i) {
        if (contains(g_newChain, g_oldChain[i])) continue;
        if (Node* n = g_oldChain[i].get()) {
            FillNodes(g.data);
            Execute(n, Type::PointerExit, g.data);
        }
    }
    for (size_t i = 0; i < g_newChain.size(); ++i) {
        if (contains(g_oldChain, g_newChain[i])) continue;
        if (Node* n = g_newChain[i].get()) {
            FillNodes(g.data);
            Execute(n, Type::PointerEnter, g.data);
        }
    }
}

void Press(Node* target) {
    PointerEventData& d = g.data;
    g.pressActive = true;
    g.pressOverUi = target != nullptr;
    g.dragging = false;
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    g.rawPress = target;
    g.press = nullptr;
    // Looked up apart from the press, so a list can drag while a button inside it takes the press.
    g.drag = FindHandler(target, Type::Drag);
    // The pressed node is known before the down is delivered, so handlers can read it.
    Node* down = FindHandler(target, Type::PointerDown);
    // Without a down handler the click handler's node counts as pressed, which is what lets a node
    // that handles only clicks, such as a Button, be clicked.
    g.press = down ? down : FindHandler(target, Type::PointerClick);
    FillNodes(d);
    if (down) Execute(down, Type::PointerDown, d);
    FillNodes(d);
}

void ProcessDrag() {
    PointerEventData& d = g.data;
    Node* drag = g.drag.get();
    if (!drag) return;
    const bool moving = d.delta.x != 0.0f || d.delta.y != 0.0f;
    if (!g.dragging) {
        // Measured from the press point, not the last frame: with a threshold of 10, a press at
        // (100, 100) starts dragging at (106, 108).
        if ((d.position - d.pressPosition).Length() < EventSystem::dragThreshold) return;
        g.dragging = true;
        FillNodes(d);
        Execute(drag, Type::BeginDrag, d);
        // Another node takes over the gesture: the pressed one lets go without a click.
        Node* press = g.press.get();
        // A node that takes both the press and the drag keeps its press, so it can still be
        // clicked at the release.
        if (press && press != drag) {
            Execute(press, Type::PointerUp, d);
            d.eligibleForClick = false;
            g.press = nullptr;
            g.rawPress = nullptr;
        }
    }
    // Fetched again because the begin handler may have destroyed the node or reset the state. The
    // frame that begins a drag also sends its first Drag if the pointer moved.
    if (moving && (drag = g.drag.get())) {
        FillNodes(d);
        Execute(drag, Type::Drag, d);
    }
}

// Delivers up, click and end of drag in that order, and clears the press only afterwards, so
// handlers can still read it. A null target rules out the click but not the other two.
void Release(Node* target) {
    PointerEventData& d = g.data;
    FillNodes(d);
    Node* press = g.press.get();
    if (press) Execute(press, Type::PointerUp, d);
    Node* clickHandler = FindHandler(target, Type::PointerClick);
    // The click needs the release to resolve to the pressed node: letting go over a label inside a
    // button still finds the button. The last test covers an up handler that destroyed the node.
    if (press && press == clickHandler && d.eligibleForClick && g.press.get()) {
        FillNodes(d);
        Execute(press, Type::PointerClick, d);
    }
    if (g.dragging) {
        if (Node* drag = g.drag.get()) {
            FillNodes(d);
            Execute(drag, Type::EndDrag, d);
        }
    }
    g.pressActive = false;
    g.dragging = false;
    g.press = nullptr;
    g.rawPress = nullptr;
    g.drag = nullptr;
    d.eligibleForClick = false;
    FillNodes(d);
}

}  // namespace

void EventSystem::RaycastAllGraphics(Vec2 p, std::vector<Graphic*>& out) { UiTree::Raycast(p, out); }

void EventSystem::RaycastAll(Vec2 p, std::vector<Node*>& out) {
    out.clear();
    UiTree::Raycast(p, g_hits);
    for (Graphic* gr : g_hits) out.push_back(&gr->node());
}

void EventSystem::Update() {
    PointerEventData& d = g.data;
    const Vec2 pos = Input::mousePosition();
    // The first update has no earlier position, so it reports no movement.
    d.delta = g.havePosition ? pos - g.lastPosition : Vec2{};
    d.position = pos;
    g.lastPosition = pos;
    g.havePosition = true;

    UiTree::Raycast(pos, g_hits);
    Node* target = g_hits.empty() ? nullptr : &g_hits.front()->node();
    g.overUi = target != nullptr;
    g.overFrame = Time::frameCount();

    UpdateHover(target);
    // Handlers may destroy or deactivate things: re-test after each phase where it matters.
    if (Input::GetMouseButtonDown()) {
        // Closes the old press first, so its up and end of drag arrive before the new down.
        if (g.pressActive) Release(target);  // a press whose release was never seen
        // The pointer may land far from where it was last seen; that jump is not a movement.
        d.delta = {};
        Press(target);
    }
    if (g.pressActive && !Input::GetMouseButtonDown()) ProcessDrag();
    // Not an alternative to the press above: a press and release within one frame run both, so a
    // quick tap still clicks.
    if (g.pressActive && Input::GetMouseButtonUp()) {
        Release(target);
    } else if (g.pressActive && !Input::GetMouseButton() && !Input::GetMouseButtonDown()) {
        // The pointer is no longer held without a release (input was reset): up, no click.
        Release(nullptr);
    }
}

bool EventSystem::IsPointerOverGameObject() {
    // Reuses this frame's raycast; a call made before Update has run in the frame does its own.
    if (g.overFrame == Time::frameCount()) return g.overUi;
    UiTree::Raycast(Input::mousePosition(), g_hits);
    return !g_hits.empty();
}

Node* EventSystem::currentPressedNode() { return g.pressActive ? g.press.get() : nullptr; }
Node* EventSystem::currentHoveredNode() { return g.hovered.get(); }
bool EventSystem::isDragging() { return g.dragging; }
// Remains true when the pressed element has no handler, or has lost its press to a drag, cases
// where currentPressedNode() is null.
bool EventSystem::pressStartedOverUi() { return g.pressActive && g.pressOverUi; }
const PointerEventData& EventSystem::pointerEventData() {
    FillNodes(g.data);
    return g.data;
}

// Assigns over g in place, so a delivery in progress keeps a valid reference to g.data. No up,
// exit or end of drag is sent.
void EventSystem::Reset() { g = PointerState{}; }

namespace {
// Initialising this constant is what registers the reset; nothing needs to read it.
const bool kResetRegistered = ResetRegistry::Register("EventSystem", [] { EventSystem::Reset(); });
}  // namespace

}  // namespace engine

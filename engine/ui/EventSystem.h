#pragma once
// EventSystem: the UI's pointer handling, for the primary pointer (Input's button 0).
//
// Hit testing (RaycastAll): the graphics with raycastTarget under enabled canvases, topmost
// first: canvases by sortingOrder (higher first), then inside a canvas reverse drawing order
// (later siblings and children over earlier ones). Inactive nodes, disabled graphics and
// canvases, subtrees under a CanvasGroup with blocksRaycasts false, points outside a
// RectMask2D are passed over.
//
// Delivery, each frame right after input (App::Tick calls Update):
//   enter / exit   the hit node and its ancestors as the pointer moves over and off them;
//   down           to the nearest node up from the hit that handles a press (else a click);
//                  that node is the pressed node until the release;
//   drag           once the pressed pointer moved dragThreshold pixels: BeginDrag, then Drag on
//                  every move, EndDrag at the release, to the nearest node up from the press
//                  hit that handles drags; when that is not the pressed node, the pressed node
//                  gets its up at once and no click;
//   up / click     up to the pressed node; click too when the release hits the same node
//                  (the nearest click handler up from the release hit is the pressed node).
// A node "handles" an event through an enabled component inheriting the handler interface
// (PointerDownHandler, ...; Button handles clicks) or an EventTrigger with an entry of
// that type. Every such component of that node gets it, in component order.
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class Node;

class EventSystem {
public:
    // Pixels the pressed pointer must move before a drag begins.
    static inline float dragThreshold = 10.0f;

    // One frame of pointer handling (the frame loop calls it after Input::BeginFrame).
    static void Update();

    // A UI hit test at the pointer finds at least one UI element (as of this frame's Update;
    // tested afresh when Update has not run this frame).
    static bool IsPointerOverGameObject();
    // The nodes of the graphics under a screen point (pixels, y up), topmost first.
    static void RaycastAll(Vec2 screenPointYUp, std::vector<Node*>& out);
    // The same as graphics.
    static void RaycastAllGraphics(Vec2 screenPointYUp, std::vector<Graphic*>& out);

    // The node that received the current press (null when none is down or it is gone).
    static Node* currentPressedNode();
    // The topmost UI node under the pointer as of this frame's Update, or null.
    static Node* currentHoveredNode();
    // The current press landed on a UI element: it keeps counting as over the UI until its
    // release, so dragging off a control does not reach the scene behind it.
    static bool pressStartedOverUi();
    // A drag of the current press is under way.
    static bool isDragging();
    // The pointer's event data as last delivered.
    static const PointerEventData& pointerEventData();

    // Forgets the press, drag and hover state (tests, scene resets).
    static void Reset();
};

}  // namespace engine

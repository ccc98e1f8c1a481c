#pragma once
// PointerEventData: what the EventSystem hands a pointer handler. Positions are
// output pixels with the origin at the bottom left and y up (as Input gives).
// The node pointers are valid during the call only (never keep them across frames).
#include "engine/core/Vec2.h"

namespace engine {

class Node;

struct PointerEventData {
    // The pointer now, screen pixels (y up).
    Vec2 position;
    // Movement since the previous frame, pixels.
    Vec2 delta;
    // Where the current press went down, pixels (y up).
    Vec2 pressPosition;
    // The topmost UI node under the pointer now, or null.
    Node* pointerEnter = nullptr;
    // The node that received the press (the nearest one up from the hit that handles a press or a click), or null.
    Node* pointerPress = nullptr;
    // The topmost UI node hit when the press went down, whether or not it handles anything.
    Node* rawPointerPress = nullptr;
    // The node that receives drag events of this press, or null.
    Node* pointerDrag = nullptr;
    // A drag has begun (the pointer moved past EventSystem::dragThreshold while pressed).
    bool dragging = false;
    // Still a click candidate: released on the pressed node, and no other node took over the drag.
    bool eligibleForClick = false;
    // Primary pointer: 0.
    int button = 0;
};

}  // namespace engine

#pragma once
// ColliderPointer: pointer events on 2D colliders. Every frame, right after the UI's
// events, the primary pointer is turned into the world through the main camera and
// the topmost collider under it (highest sorting of its node's drawable, else the last
// found) is the hovered one; ColliderPointerHandler components on that collider's node
// hear enter, over and exit, and the node a press began on hears down, drag, up and up
// as a button. In one frame: exit, enter, down, over, drag, up, up as a button. UI in
// front does not block these: handlers ask the UI themselves.
#include <cstdint>

namespace engine {

class Node;

class ColliderPointer {
public:
    // One frame of delivery (the input stage calls it).
    static void Update();
    // The node of the collider under the pointer this frame, or null.
    static Node* hovered();
    // The node the present press began on, or null.
    static Node* pressed();
    static void Reset();
};

}  // namespace engine

#pragma once
// TriggerHandler2D: implemented by a component that wants to hear when a
// trigger collider on its node starts or stops overlapping another collider.
// Delivered after the physics step in which it happened, to enabled components
// on the node of either collider (and of its body, when that is another node).

namespace engine {

class Collider2D;

class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    // `other` began to overlap a collider of this node (one of the two is a trigger).
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    // `other` stopped overlapping, or one of the two went away.
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace engine

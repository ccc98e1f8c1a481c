#pragma once
// ColliderPointerHandler: a component that also inherits this hears the primary
// pointer on its node's 2D colliders (see ColliderPointer). All calls come during
// the input stage of the frame.
namespace engine {

class ColliderPointerHandler {
public:
    virtual ~ColliderPointerHandler() = default;
    // The pointer came over / is over (every frame) / left the collider.
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    // A press began over the collider; while it is held, every frame; its release (wherever it
    // happens), and the release over the same collider.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

}  // namespace engine

#pragma once
// ScrollRect: a scroll view. The pointer drags `content` (a RectTransform, normally a child
// of the viewport) inside `viewport` (this node's rect when unset) along the enabled axes;
// released, the content glides on with `velocity` (reference pixels per second), which
// decays by decelerationRate per second of frame time (v *= rate^dt each frame; below 1 it
// stops). Ends: Elastic lets the content be pulled past an edge (with resistance) and
// springs it back in about `elasticity` seconds; Clamped stops it at the edges;
// Unrestricted lets it go anywhere. Runs in LateUpdate; a disabled ScrollRect neither moves
// nor takes drags.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/Rect.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // Null: this node's own RectTransform.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds to spring back (Elastic).
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity kept after one second.
    float decelerationRate = 0.135f;
    // Reference pixels per second; read and write.
    Vec2 velocity{};
    // Called with normalizedPosition() whenever the content moves.
    UiEvent<Vec2> onValueChanged;

    // (0, 0) the content's bottom-left shows, (1, 1) its top-right; per axis.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    // velocity = 0.
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    // The viewport in use (viewport, else this node's RectTransform).
    RectTransform* viewRect() const;
    // The content's rect in viewport space, widened to the view where it is smaller (pivot-wise).
    Rect ContentBounds() const;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The correction that brings the content back inside the view after moving it by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 anchored);
    static float RubberDelta(float overStretching, float viewSize);

    bool dragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStart_{};
    Vec2 prevPosition_{};
    bool havePrev_ = false;
    Vec2 lastNotified_{};
    bool notifiedOnce_ = false;
};

}  // namespace engine

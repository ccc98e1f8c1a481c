#pragma once
// RectTransform: the rectangle of a UI element, a component on the element's node.
//
// Space: every node under a screen-space Canvas has its world pose in output pixels
// (origin bottom-left, y up): the canvas root sits at the screen centre scaled by the
// canvas scale factor, so one local unit of an element is one reference pixel. The
// node's Transform stays the element's pose: its local rotation and scale apply to the
// element (tweens of rotation and scale work on the Transform as for any node).
//
// Placement (the usual anchor model): the parent's rectangle is the reference.
//   anchor reference point = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   local position (x, y)  = anchor reference point + anchoredPosition
//   size                   = parent size * (anchorMax - anchorMin) + sizeDelta
// The element keeps its anchoredPosition when its anchors, pivot or the parent's size
// change (its Transform's local position follows); setting the Transform's local position
// directly moves the element (anchoredPosition reads the new place). The node's local
// position when the rect is first placed counts as its anchoredPosition (so an element
// built under its parent at local (x, y) has anchoredPosition (x, y)). After a re-parent
// the Transform decides: SetParent keeps the world pose (the element stays on screen) or,
// without worldPositionStays, the local position.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // Normalised corners of the anchor box in the parent's rect ((0, 0) bottom-left, (1, 1) top-right).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The point the element is placed and rotated about, normalised in its own rect.
    Vec2 pivot{0.5f, 0.5f};
    // Size beyond the anchor box, reference pixels (the size itself when the anchors meet).
    Vec2 sizeDelta{100.0f, 100.0f};

    // The pivot relative to the anchor reference point, parent units (reference pixels).
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // (anchoredPosition, local z).
    Vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vec3 p);

    // The element's rectangle in its own local space: the pivot at the origin, y up.
    Rect rect() const;
    // rect() width and height.
    Vec2 size() const;
    // Sets the size along one axis, keeping the anchors (changes sizeDelta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Lower-left and upper-right corners relative to the anchor box corners (stretching layouts).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Corners in screen pixels (y up; z from the Transform): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // The axis-aligned box around the screen corners, pixels, y up.
    Rect ScreenRect() const;
    // The centre of the rect in screen pixels (y up).
    Vec2 ScreenCenter() const;
    // Whether a screen point (pixels, y up) lies inside the (possibly rotated or scaled) rectangle.
    // A zero scale contains nothing.
    bool Contains(Vec2 screenPointYUp) const;
    // A screen point (pixels, y up) in this element's local space (pivot origin); false when the element
    // has a zero scale.
    bool ScreenToLocal(Vec2 screenPointYUp, Vec2& local) const;

    // The RectTransform of the parent node, or null.
    RectTransform* parentRect() const;
    // The root canvas above (or on) this node, or null.
    Canvas* rootCanvas() const;

    // Brings the Transform up to date with the anchors, pivot and parent size (the UI's layout
    // pass and every screen-space query call this; game code need not).
    void Sync() const;
    // Sync() of every RectTransform from the root canvas down to this one.
    void SyncChain() const;

private:
    friend class Canvas;
    // The anchor reference point in the parent's local space.
    Vec2 AnchorReference() const;
    // The size of the parent's rect (zero without a parent RectTransform).
    Vec2 ParentSize() const;

    // The anchor reference point the Transform's local position was last placed from, and
    // the parent it was computed in (instance id; 0 before the first placement).
    mutable Vec2 lastRef_{};
    mutable uint64_t lastParentId_ = 0;
    mutable bool placed_ = false;
    // Set on a root canvas's RectTransform: its pose comes from the canvas, not from anchors.
    bool canvasRoot_ = false;
};

}  // namespace engine

/*
 * Moves a content rect under a viewport by drag, glide and spring-back. OnBeginDrag records where
 * pointer and content were, OnDrag places the content from that start, and LateUpdate runs the
 * glide or spring when no drag is on, measures velocity while one is, and reports movement. The
 * limits come from ContentBounds(), measured in viewport space, and CalculateOffset() turns them
 * into a correction. Position changes go through SetContentPosition(), which holds a disabled axis
 * still.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = v->transform().InverseTransformPoint(corners[i]);
        if (i == 0 || p.x < x0) x0 = p.x;
        if (i == 0 || p.x > x1) x1 = p.x;
        if (i == 0 || p.y < y0) y0 = p.y;
        if (i == 0 || p.y > y1) y1 = p.y;
    }
    const Rect view = v->rect();
    // A content smaller than the view is treated as the view's size, grown about its pivot.
    const float ex = view.width - (x1 - x0), ey = view.height - (y1 - y0);
    // Content 60 wide in a view of 100 with pivot 0.25 gains 10 on the left and 30 on the right,
    // so the bounds end up no smaller than the view.
    if (ex > 0) {
        x0 -= ex * c->pivot.x;
        x1 += ex * (1.0f - c->pivot.x);
    }
    if (ey > 0) {
        y0 -= ey * c->pivot.y;
        y1 += ey * (1.0f - c->pivot.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    RectTransform* v = viewRect();
    if (!v || !content) return offset;
    const Rect view = v->rect();
    const Rect b = ContentBounds();
    const float minX = b.x + delta.x, maxX = b.xMax() + delta.x;
    const float minY = b.y + delta.y, maxY = b.yMax() + delta.y;
    if (horizontal) {
        // As the bounds are at least view-sized, an axis can have a gap on one side only. With a
        // view from 0 to 100 and content from 20 to 320 the offset is -20.
        if (minX > view.x) offset.x = view.x - minX;
        else if (maxX < view.xMax()) offset.x = view.xMax() - maxX;
    }
    if (vertical) {
        if (maxY < view.yMax()) offset.y = view.yMax() - maxY;
        else if (minY > view.y) offset.y = view.y - minY;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows with the pull but stays below viewSize: in a view of 100, a pull of 100
    // gives about 35 and one of 1000 about 85.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p.x != cur.x || p.y != cur.y) c->SetAnchoredPosition(p);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* v = viewRect();
    if (!v || !content || !isActiveAndEnabled()) return;
    if (!v->ScreenToLocal(e.position, pointerStartLocal_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    RectTransform* v = viewRect();
    if (!v || !content) return;
    Vec2 local;
    if (!v->ScreenToLocal(e.position, local)) return;
    // Working from the drag's start rather than the last call keeps the resistance below from
    // piling up.
    Vec2 pos = contentStart_ + (local - pointerStartLocal_);
    const Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = v->rect();
        // pos now sits at the edge; taking away the damped offset, whose sign is opposite to the
        // pull, puts it back past the edge by the reduced amount.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    // A drag cut off here stays off after re-enabling, until the next OnBeginDrag.
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        Vec2 pos = c->anchoredPosition();
        float* vel[2] = {&velocity.x, &velocity.y};
        float* p[2] = {&pos.x, &pos.y};
        const float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && off[axis] != 0) {
                float speed = *vel[axis];
                *p[axis] = SmoothDamp(*p[axis], *p[axis] + off[axis], speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0;
                *vel[axis] = speed;
            } else if (inertia) {
                *vel[axis] *= std::pow(decelerationRate, dt);
                // Exponential decay never quite ends, so speeds below 1 are cut: from 100 at rate
                // 0.135 that takes about 2.3 seconds.
                if (std::fabs(*vel[axis]) < 1.0f) *vel[axis] = 0;
                *p[axis] += *vel[axis] * dt;
            } else {
                *vel[axis] = 0;
            }
        }
        // The correction is worked out for the proposed move, so the content is held at the edge
        // before the position is written.
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    const Vec2 now = c->anchoredPosition();
    // Blends the measured speed in gradually, by a fifth at dt 0.02 and fully from dt 0.1.
    // havePrev_ keeps the first frame from measuring against an unset position.
    if (dragging_ && inertia && havePrev_) {
        const Vec2 v = (now - prevPosition_) / dt;
        const float k = std::min(1.0f, dt * 10.0f);
        velocity = Vec2::LerpUnclamped(velocity, v, k);
    }
    prevPosition_ = now;
    havePrev_ = true;
    // The first run only records the position, so listeners hear of changes, not of the starting
    // place.
    if (!notifiedOnce_ || !(now == lastNotified_)) {
        if (notifiedOnce_) onValueChanged.Invoke(normalizedPosition());
        notifiedOnce_ = true;
        lastNotified_ = now;
    }
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* v = viewRect();
    if (!v || !content) return {};
    const Rect view = v->rect();
    const Rect b = ContentBounds();
    auto axis = [](float viewMin, float viewSize, float cMin, float cSize) {
        if (cSize <= viewSize + 1e-4f) return viewMin > cMin ? 1.0f : 0.0f;
        return (viewMin - cMin) / (cSize - viewSize);
    };
    return {axis(view.x, view.width, b.x, b.width), axis(view.y, view.height, b.y, b.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* v = viewRect();
    RectTransform* c = content.get();
    if (!v || !c) return;
    const Rect view = v->rect();
    const Rect b = ContentBounds();
    Vec2 pos = c->anchoredPosition();
    // Finds where the content's left edge must be and moves by the difference: a view from -50 to
    // 50, content 300 wide and n.x 0.5 put it at -150.
    if (horizontal) pos.x += (view.x - n.x * (b.width - view.width)) - b.x;
    if (vertical) pos.y += (view.y - n.y * (b.height - view.height)) - b.y;
    SetContentPosition(pos);
    velocity = {};
}

// Also stops the glide on both axes, as SetNormalizedPosition() clears velocity.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

}  // namespace engine

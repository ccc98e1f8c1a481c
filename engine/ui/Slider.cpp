/*
 * Turns a requested value or a pointer position into a stored value and moves the fill and handle
 * to match. Every write goes through Set, which limits the value, moves the rects and then tells
 * listeners, so a listener reads the new state. The anchors are also rewritten each frame, so a
 * direct change to the public limits or direction shows without a setter call.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    // Both comparisons fail for equal limits and for NaN limits, so the division never gets a zero
    // divisor. A reversed range works: limits 10 and 0 with value 7.5 give -2.5 / -10 = 0.25.
    if (!(maxValue > minValue) && !(maxValue < minValue)) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let NaN through, and a stored NaN differs from itself, so each call would
    // count as a change.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

bool Slider::IsInteractable() const { return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(node()); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0;
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    // With n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the other axis keeps its
    // anchors.
    if (RectTransform* f = fillRect.get()) {
        Vec2 mn = f->anchorMin, mx = f->anchorMax;
        set(mn, reverse ? 1.0f - n : 0.0f);
        set(mx, reverse ? 1.0f : n);
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (RectTransform* h = handleRect.get()) {
        Vec2 mn = h->anchorMin, mx = h->anchorMax;
        set(mn, reverse ? 1.0f - n : n);
        set(mx, reverse ? 1.0f - n : n);
        h->anchorMin = mn;
        h->anchorMax = mx;
    }
}

void Slider::FromPointer(Vec2 screen) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Vec2 local;
    if (!track->ScreenToLocal(screen, local)) return;
    const Rect r = track->rect();
    const int axis = direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0;
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With r.x = -100 and width 200, local.x = 50 gives 150 / 200 = 0.75. Positions past the ends
    // are clamped by SetNormalizedValue.
    float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnEnable() { Set(value_, false); }
void Slider::Update() { UpdateVisuals(); }

}  // namespace engine

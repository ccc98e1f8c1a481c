/*
 * Turns anchors, pivot and sizeDelta into a size, a rect and a local position on the node's
 * Transform, and answers screen-space queries from them. Sizes are worked out on demand by asking
 * the parent rects upwards, while the position lives in the Transform and is corrected by Sync(),
 * which remembers the anchor reference it last used. Anchored positions sync this element only;
 * screen queries sync the chain of parent rects first, since a world pose depends on them.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// Looks at the direct parent only: a plain node in between makes this null, and the element then
// has a parent size and anchor reference of zero.
RectTransform* RectTransform::parentRect() const {
    Node* p = node().parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = node().GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : Vec2{};
}

Vec2 RectTransform::size() const {
    if (canvasRoot_) {
        if (auto* c = node().GetComponent<Canvas>()) return c->size();
    }
    const Vec2 ps = ParentSize();
    // Anchors 0 to 1 in a parent 400 wide with sizeDelta.x -20 give a width of 380.
    return Mul(ps, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    const Rect pr = p->rect();
    const Vec2 a = Lerp(anchorMin, anchorMax, pivot);
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
    if (canvasRoot_) return;  // placed by its canvas
    const Vec2 ref = AnchorReference();
    const Node* p = node().parent();
    const uint64_t parentId = p ? p->instanceId() : 0;
    Transform& t = transform();
    if (!placed_) {
        // The local position found at the first placement is the anchoredPosition.
        if (ref.x != 0.0f || ref.y != 0.0f) {
            Vec3 lp = t.localPosition();
            t.SetLocalPosition({lp.x + ref.x, lp.y + ref.y, lp.z});
        }
        placed_ = true;
    } else if (parentId == lastParentId_ && (ref.x != lastRef_.x || ref.y != lastRef_.y)) {
        // Moving by the change in reference keeps the anchored position: a reference going from x
        // 0 to 50 takes local x from 10 to 60. After a re-parent the local position is left alone
        // and only the new reference is recorded, so the anchored position changes instead.
        Vec3 lp = t.localPosition();
        t.SetLocalPosition({lp.x + ref.x - lastRef_.x, lp.y + ref.y - lastRef_.y, lp.z});
    }
    lastRef_ = ref;
    lastParentId_ = parentId;
}

void RectTransform::SyncChain() const {
    // Parents go first, and a canvas root is refreshed before anything below it is placed, because
    // children read its size.
    if (const RectTransform* p = parentRect()) {
        p->SyncChain();
    } else if (canvasRoot_) {
        if (auto* c = node().GetComponent<Canvas>()) c->Refresh();
    }
    Sync();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    const Vec3 lp = transform().localPosition();
    return {lp.x - lastRef_.x, lp.y - lastRef_.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    // Sync first, so that lastRef_ belongs to the current anchors and parent before the target is
    // measured from it.
    Sync();
    const Vec3 lp = transform().localPosition();
    const Vec3 want{lastRef_.x + p.x, lastRef_.y + p.y, lp.z};
    if (!(want == lp)) transform().SetLocalPosition(want);
}

Vec3 RectTransform::anchoredPosition3D() const {
    const Vec2 a = anchoredPosition();
    return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 p) {
    Sync();
    const Vec3 want{lastRef_.x + p.x, lastRef_.y + p.y, p.z};
    if (!(want == transform().localPosition())) transform().SetLocalPosition(want);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    const Vec2 ps = ParentSize();
    // Solves the size formula for sizeDelta: width 150 over anchors 0 to 0.5 in a parent 400 wide
    // gives 150 - 200 = -50.
    if (axis == Axis::Horizontal) sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta, Vec2{1, 1} - pivot); }

void RectTransform::SetOffsetMin(Vec2 v) {
    // Shrinking by d and shifting by d * (1 - pivot) leaves the upper-right corner in place: with
    // pivot 0.5, sizeDelta 100 and position 0, moving the offset from -50 to -30 gives size 80,
    // position 10 and an offsetMax still at 50.
    const Vec2 d = v - offsetMin();
    sizeDelta -= d;
    SetAnchoredPosition(anchoredPosition() + Mul(d, Vec2{1, 1} - pivot));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    sizeDelta += d;
    SetAnchoredPosition(anchoredPosition() + Mul(d, pivot));
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    SyncChain();
    const Rect r = rect();
    const Transform& t = transform();
    out[0] = t.TransformPoint({r.x, r.y, 0});
    out[1] = t.TransformPoint({r.x, r.yMax(), 0});
    out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = t.TransformPoint({r.xMax(), r.y, 0});
}

Rect RectTransform::ScreenRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenCenter() const {
    SyncChain();
    const Rect r = rect();
    return transform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}).xy();
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    SyncChain();
    const Mat4& m = transform().localToWorld();
    // The x-y block must be invertible (a zero scale folds the element to nothing).
    const float det = m.m[0] * m.m[5] - m.m[4] * m.m[1];
    // The negated test also turns away a NaN determinant.
    if (!(std::fabs(det) > 1e-12f)) return false;
    const Vec3 world{screen.x, screen.y, transform().position().z};
    local = transform().InverseTransformPoint(world).xy();
    return true;
}

bool RectTransform::Contains(Vec2 screen) const {
    Vec2 local;
    if (!ScreenToLocal(screen, local)) return false;
    const Rect r = rect();
    // Edges count as inside, so rects that touch share their border points.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace engine

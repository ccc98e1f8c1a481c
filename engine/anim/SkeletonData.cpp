/*
 * Does the computing for the skeleton description: placing an attachment's mesh in bone space,
 * easing a time fraction through a key's curve, and finding items by name. The look-ups share one
 * linear scan that gives -1 for a miss. Curve::Apply counts on Bezier control times within [0, 1],
 * which the JSON reader enforces.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

void RegionAttachment::PlaceVertices() {
    // Cleared first, so a repeated call replaces the mesh; without a sprite it stays empty.
    vertices.clear();
    if (!sprite) return;
    const float rad = offset.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    for (Vec2 v : sprite->vertices()) {
        // Scale, then rotate, then move. With scaleX 2, rotation 90 and x 10, the point (1, 0)
        // becomes (2, 0), then (0, 2), then (10, 2).
        const float x = v.x * offset.scaleX, y = v.y * offset.scaleY;
        vertices.push_back({offset.x + c * x - s * y, offset.y + s * x + c * y});
    }
}
namespace {

template <class V, class F>
int IndexOf(const V& items, F&& nameOf, std::string_view n) {
    for (size_t i = 0; i < items.size(); ++i)
        if (nameOf(items[i]) == n) return static_cast<int>(i);
    return -1;
}

float Bezier(float p0, float p1, float t) {
    // One-dimensional cubic through 0, p0, p1, 1.
    const float u = 1 - t;
    return 3 * u * u * t * p0 + 3 * u * t * t * p1 + t * t * t;
}

}  // namespace

float Curve::Apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Linear: return t;
        case Kind::Stepped: return t >= 1 ? 1.0f : 0.0f;
        case Kind::Bezier: break;
    }
    // Find the curve parameter whose x is t by bisection (x rises with the parameter for
    // control points inside [0, 1]), then read y there.
    float lo = 0, hi = 1, s = t;
    // Twenty halvings narrow s to about a millionth. For cx1 = 0, cx2 = 1 and t = 0.15625, s goes
    // 0.5, then 0.25, and settles there, since x(0.25) = 0.15625.
    for (int i = 0; i < 20; ++i) {
        s = (lo + hi) * 0.5f;
        (Bezier(cx1, cx2, s) < t ? lo : hi) = s;
    }
    return Bezier(cy1, cy2, s);
}

int SkeletonData::FindBone(std::string_view n) const {
    // The spelled-out reference return type keeps the scan from copying each name.
    return IndexOf(bones, [](const BoneData& b) -> const std::string& { return b.name; }, n);
}
int SkeletonData::FindSlot(std::string_view n) const {
    return IndexOf(slots, [](const SlotData& s) -> const std::string& { return s.name; }, n);
}
int SkeletonData::FindSkin(std::string_view n) const {
    return IndexOf(skins, [](const SkinData& s) -> const std::string& { return s.name; }, n);
}
int SkeletonData::FindAnimation(std::string_view n) const {
    return IndexOf(animations, [](const SkeletonClip& a) -> const std::string& { return a.name; }, n);
}
int SkeletonData::FindEvent(std::string_view n) const {
    return IndexOf(events, [](const EventData& e) -> const std::string& { return e.name; }, n);
}
int SkeletonData::FindAttachmentName(std::string_view n) const {
    return IndexOf(attachmentNames, [](const std::string& s) -> const std::string& { return s; }, n);
}
const SkeletonClip* SkeletonData::FindClip(std::string_view n) const {
    const int i = FindAnimation(n);
    // Points into the animations vector, so adding clips can invalidate it.
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

}  // namespace engine

/*
 * Records where a node has been in a ring buffer and turns the surviving points into a ribbon of
 * triangles. LateUpdate drops expired points and adds new ones; GetGeometry rebuilds the vertices
 * from them and hands out spans into the member arrays, which must not be resized while those
 * spans are in use. OnEnable allocates everything, so a changed maxPoints takes effect at the next
 * enabling.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mat4.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    cap_ = std::max(maxPoints, 2);
    if (static_cast<int>(ring_.size()) != cap_) {
        ring_.assign(static_cast<size_t>(cap_), Point{});
        verts_.assign(static_cast<size_t>(cap_) * 2, Vec3{});
        uvs_.assign(static_cast<size_t>(cap_) * 2, Vec2{});
        colors_.assign(static_cast<size_t>(cap_) * 2, Color32{});
        tris_.resize(static_cast<size_t>(cap_ - 1) * 6);
        for (int i = 0; i + 1 < cap_; ++i) {
            const int b = i * 2;
            // Two triangles join points i and i + 1, whose vertex pairs start at 2i and 2i + 2: i
            // = 1 gives 2,3,5 and 2,5,4.
            const int t[6] = {b, b + 1, b + 3, b, b + 3, b + 2};
            std::copy(t, t + 6, tris_.begin() + i * 6);
        }
    }
    Clear();
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::Clear() {
    count_ = 0;
    head_ = 0;
}

void TrailRenderer::LateUpdate() {
    clock_ += Time::deltaTime();
    // Points older than `time` drop off the old end.
    while (count_ > 0 && clock_ - At(count_ - 1).born > time) --count_;
    if (!emitting || cap_ == 0) return;
    const Vec3 p = transform().position();
    if (count_ > 0) {
        const Vec3 d = p - At(0).position;
        // Compares squares, which needs no root, and ignores z: moving in depth alone leaves no
        // new point.
        if (d.x * d.x + d.y * d.y < minVertexDistance * minVertexDistance) return;
    }
    // A full ring overwrites its oldest slot. At(i) counts back from head_: with cap_ 4 and head_
    // 1, At(3) is slot 2.
    head_ = (head_ + 1) % cap_;
    ring_[static_cast<size_t>(head_)] = {p, clock_};
    count_ = std::min(count_ + 1, cap_);
}

bool TrailRenderer::GetGeometry(DrawGeometry& out) {
    if (count_ < 2) return false;
    const Mat4& toLocal = transform().worldToLocal();
    for (int i = 0; i < count_; ++i) {
        const Vec3 p = At(i).position;
        // Across the trail: perpendicular to the direction between the neighbours.
        const Vec3 a = At(std::max(i - 1, 0)).position, b = At(std::min(i + 1, count_ - 1)).position;
        Vec2 along{a.x - b.x, a.y - b.y};
        along = along.Normalized();
        // The count check at the top keeps this divisor at least 1. With 5 points, i = 2 gives
        // 0.5, halfway between the start and end widths.
        const float f = static_cast<float>(i) / static_cast<float>(count_ - 1);
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * f);
        const Vec3 side{-along.y * half, along.x * half, 0};
        const Color32 c = Color::Lerp(startColor, endColor, f).To32();
        verts_[static_cast<size_t>(i * 2)] = toLocal.MultiplyPoint(p + side);
        verts_[static_cast<size_t>(i * 2 + 1)] = toLocal.MultiplyPoint(p - side);
        uvs_[static_cast<size_t>(i * 2)] = {f, 0};
        uvs_[static_cast<size_t>(i * 2 + 1)] = {f, 1};
        colors_[static_cast<size_t>(i * 2)] = colors_[static_cast<size_t>(i * 2 + 1)] = c;
    }
    const size_t n = static_cast<size_t>(count_) * 2;
    out.texture = texture.get();
    out.positions3 = std::span<const Vec3>(verts_.data(), n);
    out.uvs = std::span<const Vec2>(uvs_.data(), n);
    out.colors = std::span<const Color32>(colors_.data(), n);
    out.triangles = std::span<const int>(tris_.data(), static_cast<size_t>(count_ - 1) * 6);
    ApplyMaterialTint(out);
    return true;
}

}  // namespace engine

/*
 * Builds and validates a sprite's mesh. The constructor first repairs an empty rect or an unusable
 * scale, then makes the default quad; SetGeometry can later swap in another mesh, and
 * ResetGeometry brings the quad back. Both derive texture coordinates through LocalToUV, which
 * depends on the rect, pivot and scale.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    if (rect_.width <= 0 || rect_.height <= 0) {
        rect_ = texture_ ? Rect{0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())}
                         : Rect{0, 0, 100, 100};
    }
    // Written as a negation so that NaN is caught along with zero and negative values; size()
    // divides by this.
    if (!(pixelsPerUnit_ > 0)) {
        Log::Warning("Sprite: pixels per unit must be positive; using 100");
        pixelsPerUnit_ = 100.0f;
    }
    // Must come after both corrections, since the quad is computed from the rect and the scale.
    ResetGeometry();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

Vec2 Sprite::LocalToUV(Vec2 local) const {
    const float texW = texture_ ? static_cast<float>(texture_->width()) : rect_.width;
    const float texH = texture_ ? static_cast<float>(texture_->height()) : rect_.height;
    // The pivot is the local origin, so its pixel position is the starting point. With a 100 pixel
    // wide rect at x 0, pivot 0.5 and 100 pixels per unit, local x 0.25 gives 0 + 50 + 25 = 75,
    // which is u 0.375 on a 200 pixel wide texture.
    const float px = rect_.x + pivot_.x * rect_.width + local.x * pixelsPerUnit_;
    const float py = rect_.y + pivot_.y * rect_.height + local.y * pixelsPerUnit_;
    // Points outside the texture take the coordinate of its nearest edge.
    return {std::clamp(px / texW, 0.0f, 1.0f), std::clamp(py / texH, 0.0f, 1.0f)};
}

void Sprite::ResetGeometry() {
    const Vec2 s = size();
    const float x0 = -pivot_.x * s.x, y0 = -pivot_.y * s.y;
    // Corners run counter-clockwise from the bottom left; the two triangles below share the
    // diagonal from corner 0 to corner 2.
    vertices_ = {{x0, y0}, {x0 + s.x, y0}, {x0 + s.x, y0 + s.y}, {x0, y0 + s.y}};
    uv_.clear();
    for (Vec2 v : vertices_) uv_.push_back(LocalToUV(v));
    triangles_ = {0, 1, 2, 0, 2, 3};
}

bool Sprite::SetGeometry(std::span<const Vec2> vertices, std::span<const int> triangles, std::span<const Vec2> uvs) {
    if (!uvs.empty() && uvs.size() != vertices.size()) {
        Log::Error("Sprite '" + name + "': " + std::to_string(uvs.size()) + " uvs for " +
                   std::to_string(vertices.size()) + " vertices; geometry unchanged");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Sprite '" + name + "': triangle index count is not a multiple of 3; geometry unchanged");
        return false;
    }
    for (int i : triangles) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Error("Sprite '" + name + "': triangle index " + std::to_string(i) + " out of range; geometry unchanged");
            return false;
        }
    }
    // Nothing is stored until every check has passed, so a rejected call leaves the old mesh
    // whole.
    vertices_.assign(vertices.begin(), vertices.end());
    triangles_.assign(triangles.begin(), triangles.end());
    if (uvs.empty()) {
        uv_.resize(vertices_.size());
        for (size_t i = 0; i < vertices_.size(); ++i) uv_[i] = LocalToUV(vertices_[i]);
    } else {
        uv_.assign(uvs.begin(), uvs.end());
    }
    return true;
}

}  // namespace engine

/*
 * Paints soft-edged shapes into an array of straight-alpha pixels on the CPU. Ellipse, RoundedRect
 * and Polygon estimate the signed distance from a pixel's centre to the shape's edge, turn it into
 * coverage and pass it to Blend, which composites over what is already there, so call order
 * decides what lies on top. Set, Fill and VerticalGradient replace pixels instead. Row 0 is the
 * bottom row, and ToTexture flips the rows while copying them out.
 */
#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"

namespace content {

using engine::Color32;

// Sizes below 1 become 1, so there is at least one pixel. The array is sized from the clamped
// members, which works because they are declared before it.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_ * height_), Color32{0, 0, 0, 0}) {}

Color32 Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Canvas::Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void Canvas::Blend(int x, int y, Color32 c, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The colour's own alpha scales the coverage: alpha 0.5 with c.a 128 gives about 0.25.
    alpha = std::clamp(alpha * (c.a / 255.0f), 0.0f, 1.0f);
    if (alpha <= 0) return;
    Color32& d = pixels_[static_cast<size_t>(y * width_ + x)];
    float da = d.a / 255.0f;
    // Source-over on straight alpha. Half-covered white over opaque black gives 128 at full alpha;
    // over an empty pixel, dividing by oa keeps the colour at 255 with alpha 128, so soft edges do
    // not darken.
    float oa = alpha + da * (1 - alpha);
    auto mix = [&](uint8_t s, uint8_t dd) {
        if (oa <= 0) return uint8_t{0};
        return static_cast<uint8_t>(std::lround((s * alpha + dd * da * (1 - alpha)) / oa));
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))};
}

void Canvas::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Canvas::VerticalGradient(Color32 bottom, Color32 top) {
    for (int y = 0; y < height_; ++y) {
        // Dividing by height - 1 makes the top row exactly `top`; a single row would divide by
        // zero, so it takes `bottom`.
        Color32 c = Color32::Lerp(bottom, top, height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0.0f);
        for (int x = 0; x < width_; ++x) Set(x, y, c);
    }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Color32 c) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = static_cast<int>(std::floor(cx - rx - 1)), x1 = static_cast<int>(std::ceil(cx + rx + 1));
    int y0 = static_cast<int>(std::floor(cy - ry - 1)), y1 = static_cast<int>(std::ceil(cy + ry + 1));
    float r = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            // Signed distance in pixels, roughly, for a one-pixel soft edge.
            float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * r;
            // Coverage is 0.5 on the edge itself, 1 from half a pixel inside and 0 from half a
            // pixel outside.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, c, cover);
        }
}

// The outline lies within rx and ry, because the fill is a smaller ellipse drawn over a full one
// in the edge colour. A translucent fill therefore shows the edge colour through it, and an
// outline as thick as a radius leaves only the edge colour.
void Canvas::OutlinedEllipse(float cx, float cy, float rx, float ry, Color32 fill, Color32 edge, float outline) {
    Ellipse(cx, cy, rx, ry, edge);
    Ellipse(cx, cy, rx - outline, ry - outline, fill);
}

void Canvas::RoundedRect(float x0, float y0, float x1, float y1, float radius, Color32 c) {
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y)
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // How far the pixel lies outside the rectangle shrunk by `radius`, per axis. For a box
            // 0 to 20 with radius 5, the pixel centre (19.5, 19.5) gives 4.5 on both axes, a
            // distance of 6.36, so d is 1.36 and the corner stays empty.
            float qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0f});
            float qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0f});
            float d = std::sqrt(qx * qx + qy * qy) - radius;
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, c, cover);
        }
}

void Canvas::Polygon(const std::vector<engine::Vec2>& pts, Color32 c) {
    if (pts.size() < 3) return;
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const auto& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const size_t n = pts.size();
    for (int y = static_cast<int>(std::floor(minY)) - 1; y <= static_cast<int>(std::ceil(maxY)) + 1; ++y)
        for (int x = static_cast<int>(std::floor(minX)) - 1; x <= static_cast<int>(std::ceil(maxX)) + 1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            bool inside = false;
            float nearest = 1e30f;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                engine::Vec2 a = pts[j], b = pts[i];
                // Each edge crossed by a ray towards +x flips `inside`. The strict comparisons
                // count a corner shared by two edges once and skip level edges, which would
                // otherwise divide by zero.
                if ((b.y > py) != (a.y > py) && px < (a.x - b.x) * (py - b.y) / (a.y - b.y) + b.x) inside = !inside;
                float ex = b.x - a.x, ey = b.y - a.y;
                float len2 = ex * ex + ey * ey;
                // The closest point is held between the edge's ends; a repeated point has no
                // length and counts as a single point.
                float t = len2 > 0 ? std::clamp(((px - a.x) * ex + (py - a.y) * ey) / len2, 0.0f, 1.0f) : 0.0f;
                float dx = px - (a.x + ex * t), dy = py - (a.y + ey * t);
                nearest = std::min(nearest, dx * dx + dy * dy);
            }
            // Signed distance to the outline for a one-pixel soft edge.
            float d = std::sqrt(nearest) * (inside ? -1.0f : 1.0f);
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, c, cover);
        }
}

void Canvas::Star(float cx, float cy, float outer, float inner, int points, Color32 c) {
    if (points < 2) return;
    std::vector<engine::Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        // Tips and notches alternate half a tip apart: 5 points give ten corners 36 degrees apart.
        float a = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(pts, c);
}

void Canvas::DrawLayer(const Canvas& layer) {
    for (int y = 0; y < std::min(height_, layer.height_); ++y)
        for (int x = 0; x < std::min(width_, layer.width_); ++x) {
            Color32 c = layer.Get(x, y);
            // The layer's alpha goes in as coverage with an opaque colour, because Blend would
            // otherwise apply it twice.
            if (c.a) Blend(x, y, {c.r, c.g, c.b, 255}, c.a / 255.0f);
        }
}

std::shared_ptr<engine::Texture> Canvas::ToTexture() const {
    std::vector<uint8_t> rgba(static_cast<size_t>(width_ * height_ * 4));
    for (int y = 0; y < height_; ++y) {
        // The texture stores the top row first.
        size_t row = static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) * 4;
        for (int x = 0; x < width_; ++x) {
            Color32 c = pixels_[static_cast<size_t>(y * width_ + x)];
            uint8_t* p = &rgba[row + static_cast<size_t>(x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return engine::Texture::Create(width_, height_, std::move(rgba));
}

Color32 Shade(Color32 c, float f) {
    // Channels stop at 255, so 200 at factor 1.5 gives 255, not 300.
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(std::lround(v * f), 0L, 255L)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

}  // namespace content

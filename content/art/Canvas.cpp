#include "content/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace content {

using engine::Color32;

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
    alpha = std::clamp(alpha * (c.a / 255.0f), 0.0f, 1.0f);
    if (alpha <= 0) return;
    Color32& d = pixels_[static_cast<size_t>(y * width_ + x)];
    float da = d.a / 255.0f;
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
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, c, cover);
        }
}

void Canvas::OutlinedEllipse(float cx, float cy, float rx, float ry, Color32 fill, Color32 edge, float outline) {
    Ellipse(cx, cy, rx, ry, edge);
    Ellipse(cx, cy, rx - outline, ry - outline, fill);
}

void Canvas::RoundedRect(float x0, float y0, float x1, float y1, float radius, Color32 c) {
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y)
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float qx = std::max({x0 + radius - px, px - (x1 - radius), 0.0f});
            float qy = std::max({y0 + radius - py, py - (y1 - radius), 0.0f});
            float d = std::sqrt(qx * qx + qy * qy) - radius;
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, c, cover);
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
    auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(std::lround(v * f), 0L, 255L)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

}  // namespace content

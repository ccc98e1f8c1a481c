/*
 * Draws vector shapes through a cairo image surface, in pixels with y up. The path methods leave a
 * path on the context, and Fill, Stroke or FillOutlined then paints and clears it, so each path
 * needs its own paint call. ToTexture converts the finished surface to straight RGBA. PaintSprite
 * runs the whole course for one picture and registers the sprite under its name.
 */
#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

// The surface needs the clamped size and the context needs the surface, so the class must declare
// these members in that order.
Painter::Painter(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)), cr_(cairo_create(surface_)) {
    // Moves the origin to the bottom edge and then flips y; the other order would shift the
    // picture off the surface.
    cairo_translate(cr_, 0, height_);
    cairo_scale(cr_, 1, -1);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Painter::Source(engine::Color32 c) { cairo_set_source_rgba(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

void Painter::EllipsePath(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A zero scale would put the cairo context into an error state, hence the tiny minimum radius.
    cairo_scale(cr_, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restored before any stroke, so the line width is not stretched with the ellipse; the path
    // keeps its shape.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Painter::RoundedRectPath(double x0, double y0, double x1, double y1, double r) {
    const double pi = std::numbers::pi;
    // Limits the radius to half the shorter side: a 100 by 20 box with r 15 uses 10 and gets round
    // ends.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    cairo_new_path(cr_);
    cairo_arc(cr_, x1 - r, y0 + r, r, -pi / 2, 0);
    cairo_arc(cr_, x1 - r, y1 - r, r, 0, pi / 2);
    cairo_arc(cr_, x0 + r, y1 - r, r, pi / 2, pi);
    cairo_arc(cr_, x0 + r, y0 + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr_);
}

void Painter::FillOutlined(engine::Color32 fill, engine::Color32 edge, double outline) {
    Source(fill);
    // Keeps the path for the stroke, which is centred on it: an outline of 4 covers 2 pixels of
    // the fill and reaches 2 beyond.
    cairo_fill_preserve(cr_);
    Source(edge);
    cairo_set_line_width(cr_, outline);
    cairo_stroke(cr_);
}

void Painter::Fill(engine::Color32 fill) {
    Source(fill);
    cairo_fill(cr_);
}

void Painter::Stroke(engine::Color32 c, double width) {
    Source(c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry, engine::Color32 fill, engine::Color32 edge,
                      double outline) {
    EllipsePath(cx, cy, rx, ry);
    FillOutlined(fill, edge, outline);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry, engine::Color32 fill) {
    EllipsePath(cx, cy, rx, ry);
    Fill(fill);
}

std::shared_ptr<engine::Texture> Painter::ToTexture() {
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<uint8_t> rgba(static_cast<size_t>(width_ * height_ * 4));
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by the stride, which may exceed width * 4. They need no flip, as the
        // surface already stores the top row first.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < width_; ++x) {
            // Premultiplied native-endian ARGB to straight RGBA.
            const uint32_t p = row[x];
            const uint8_t a = p >> 24;
            uint8_t* o = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
            // Undoes the premultiplication with rounding: 64 at alpha 128 gives 16384 / 128 = 128.
            auto un = [a](uint32_t c) { return a ? static_cast<uint8_t>(std::min(255u, (c * 255 + a / 2) / a)) : uint8_t{0}; };
            o[0] = un((p >> 16) & 0xff);
            o[1] = un((p >> 8) & 0xff);
            o[2] = un(p & 0xff);
            o[3] = a;
        }
    }
    return engine::Texture::Create(width_, height_, std::move(rgba));
}

void PaintSprite(const std::string& name, float w, float h, engine::Vec2 pivot, float pixelsPerUnit,
                 const std::function<void(Painter&, double cx, double cy, double u)>& paint) {
    // Rounds up so that a fractional size never trims the picture.
    Painter p(static_cast<int>(std::ceil(w * pixelsPerUnit)), static_cast<int>(std::ceil(h * pixelsPerUnit)));
    paint(p, p.width() / 2.0, p.height() / 2.0, pixelsPerUnit);
    engine::Resources::Add<engine::Sprite>(name, engine::Sprite::Create(p.ToTexture(), {}, pivot, pixelsPerUnit));
}

}  // namespace content

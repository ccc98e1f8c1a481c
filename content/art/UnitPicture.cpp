/*
 * Paints shapes given in world units and turns the result into a sprite of matching size. The
 * constructor sizes the pixel canvas and scales the cairo context once; after that paths, line
 * widths and gradients are all in units. `Rect`, `Poly` and `Star` build a path and leave the
 * outline to `FillPath`.
 */
#include "content/art/UnitPicture.h"

#include <cmath>
#include <numbers>

#include "content/art/Canvas.h"
#include "engine/render/Sprite.h"

namespace content {

using engine::Color32;

// `p_` is declared first and so initialised before `w_` and `h_`, which is why it reads the
// parameters. Sizes round up so that nothing is cut off: 1.255 units at 100 pixels per unit takes
// 126 pixels.
UnitPicture::UnitPicture(double w, double h, float pixelsPerUnit, float edgeShade, double outline)
    : p_(static_cast<int>(std::ceil(w * pixelsPerUnit)), static_cast<int>(std::ceil(h * pixelsPerUnit))),
      w_(w),
      h_(h),
      ppu_(pixelsPerUnit),
      edgeShade_(edgeShade),
      outline_(outline) {
    cairo_scale(p_.cr(), pixelsPerUnit, pixelsPerUnit);
}

Color32 UnitPicture::Edge(Color32 fill) const { return Shade(fill, edgeShade_); }

void UnitPicture::FillPath(Color32 fill, double outline) {
    if (outline < 0) outline = outline_;
    if (outline > 0) p_.FillOutlined(fill, Edge(fill), outline);
    else p_.Fill(fill);
}

void UnitPicture::Rect(double x0, double y0, double x1, double y1, double r, Color32 fill, double outline) {
    p_.RoundedRectPath(x0, y0, x1, y1, r);
    FillPath(fill, outline);
}

// Painter draws the ellipse itself, so the outline rule of `FillPath` is repeated here; change
// both together.
void UnitPicture::Oval(double cx, double cy, double rx, double ry, Color32 fill, double outline) {
    if (outline < 0) outline = outline_;
    if (outline > 0) p_.Ellipse(cx, cy, rx, ry, fill, Edge(fill), outline);
    else p_.Ellipse(cx, cy, rx, ry, fill);
}

void UnitPicture::Poly(std::initializer_list<std::pair<double, double>> pts, Color32 fill, double outline) {
    cairo_new_path(c());
    // With no current point, the first line_to starts the path.
    for (auto [x, y] : pts) cairo_line_to(c(), x, y);
    cairo_close_path(c());
    FillPath(fill, outline);
}

void UnitPicture::Star(double cx, double cy, double outer, Color32 fill, double outline) {
    constexpr double kPi = std::numbers::pi;
    cairo_new_path(c());
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, the odd ones pulled in to 0.45 of `outer`.
        const double r = i % 2 ? outer * 0.45 : outer, a = kPi / 2 + i * kPi / 5;
        cairo_line_to(c(), cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(c());
    FillPath(fill, outline);
}

void UnitPicture::Line(double x0, double y0, double x1, double y1, Color32 colour, double width) {
    cairo_new_path(c());
    cairo_move_to(c(), x0, y0);
    cairo_line_to(c(), x1, y1);
    p_.Stroke(colour, width);
}

void UnitPicture::Gradient(double x0, double y0, double x1, double y1, Color32 bottom, Color32 top) {
    // The colour varies with y only, hence x 0 at both ends.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a / 255.0);
    cairo_pattern_add_color_stop_rgba(g, 1, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
    cairo_new_path(c());
    cairo_rectangle(c(), x0, y0, x1 - x0, y1 - y0);
    cairo_set_source(c(), g);
    cairo_fill(c());
    // Drops only our reference; the context holds its own on the pattern set as its source.
    cairo_pattern_destroy(g);
}

std::shared_ptr<engine::Sprite> UnitPicture::Sprite(engine::Vec2 pivot) {
    return engine::Sprite::Create(p_.ToTexture(), {}, pivot, ppu_);
}

}  // namespace content

/*
 * Draws smooth shapes for a character part as cairo cubic curves, in coordinates whose origin is
 * the part's pivot. The constructor moves the origin there, Blob and Curve paint over what is
 * already drawn, and Keep registers the picture as a sprite with the same pivot, so a shape's (0,
 * 0) stays the joint.
 */
#include "content/characters/PartPicture.h"

#include "content/characters/CharacterTuning.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace content {
namespace t = character_tuning;

PartPicture::PartPicture(double w, double h, engine::Vec2 pivot, float detail)
    : UnitPicture(w, h, t::kArtPixelsPerUnit * detail, t::kOutline, t::kLine), pivot_(pivot) {
    cairo_translate(c(), w * pivot.x, h * pivot.y);
}

void PartPicture::Blob(const std::vector<std::pair<double, double>>& p, engine::Color32 fill, double outline) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_new_path(c());
    cairo_move_to(c(), p[0].first, p[0].second);
    // Each turn draws the segment from b to d. The neighbours a and e set the slopes at its ends,
    // and the modulo wraps the list so the loop closes smoothly. For the square (0,0), (1,0),
    // (1,1), (0,1) the first segment gets the control points (1/6, -1/6) and (5/6, -1/6), a slight
    // outward bulge.
    for (size_t i = 0; i < n; ++i) {
        const auto& a = p[(i + n - 1) % n];
        const auto& b = p[i];
        const auto& d = p[(i + 1) % n];
        const auto& e = p[(i + 2) % n];
        cairo_curve_to(c(), b.first + (d.first - a.first) / 6, b.second + (d.second - a.second) / 6,
                       d.first - (e.first - b.first) / 6, d.second - (e.second - b.second) / 6, d.first, d.second);
    }
    cairo_close_path(c());
    FillPath(fill, outline);
}

void PartPicture::Curve(double x0, double y0, double mx, double my, double x1, double y1, engine::Color32 colour,
                        double width) {
    cairo_new_path(c());
    cairo_move_to(c(), x0, y0);
    // The quadratic whose middle passes through (mx, my), drawn as a cubic.
    const double qx = 2 * mx - (x0 + x1) / 2, qy = 2 * my - (y0 + y1) / 2;
    // The cubic's handles sit two thirds of the way from each end to q. From (0,0) to (2,0)
    // through (1,1), q is (1,2) and the handles are (2/3, 4/3) and (4/3, 4/3).
    cairo_curve_to(c(), x0 + (qx - x0) * 2 / 3, y0 + (qy - y0) * 2 / 3, x1 + (qx - x1) * 2 / 3, y1 + (qy - y1) * 2 / 3, x1, y1);
    p().Stroke(colour, width);
}

void PartPicture::Keep(const std::string& name) {
    auto sprite = Sprite(pivot_);
    sprite->name = name;
    engine::Resources::Add<engine::Sprite>(name, sprite);
}

}  // namespace content

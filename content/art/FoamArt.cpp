/*
 * Paints six small pictures as vector shapes and keeps each one after its first request.
 * FoamSprite checks the kind and calls Paint on a miss; Paint picks a painter function from a
 * table and turns the result into a sprite. The painters share one convention: `c` is the centre
 * in pixels on both axes, since the picture is square, and `u` is the number of pixels in a world
 * unit, so shapes scale with the resolution. Later shapes cover earlier ones.
 */
#include "content/art/FoamArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/art/Painter.h"
#include "engine/core/Color32.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using engine::Color32;
constexpr double kPi = std::numbers::pi;
// Painted at about twice its on-screen size in the salon.
constexpr float kPixelsPerUnit = 220.0f;

// Only leaves a closed path on the context; the caller's next fill or stroke paints it. Corners
// alternate between `outer` and `inner`, with the first tip straight up, and `turn` rotates the
// star counterclockwise in radians because y points up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn + kPi / 2 + kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A heart of half-width `r`, point down, y up.
void HeartPath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // The left side runs from the point up to the notch, 0.45 r above the centre, and the next
    // curve mirrors it back down. The control points only pull the curves, which reach about 0.8 r
    // to each side.
    cairo_curve_to(cr, cx - 1.1 * r, cy - 0.2 * r, cx - 1.05 * r, cy + 0.95 * r, cx, cy + 0.45 * r);
    cairo_curve_to(cr, cx + 1.05 * r, cy + 0.95 * r, cx + 1.1 * r, cy - 0.2 * r, cx, cy - r);
    cairo_close_path(cr);
}

// A round soap bubble: a pale body, a rim of its colour and a bright glint top left.
void RoundBubble(Painter& p, double x, double y, double r, Color32 body, Color32 rim) {
    // The rim is stroked along the radius, half inside and half outside, so the bubble really ends
    // at 1.08 r.
    p.Ellipse(x, y, r, r, body, rim, r * 0.16);
    p.Ellipse(x - r * 0.38, y + r * 0.4, r * 0.28, r * 0.18, {255, 255, 255, 240});
    p.Ellipse(x + r * 0.42, y - r * 0.38, r * 0.1, r * 0.1, {255, 255, 255, 200});
}

void PaintFoam1(Painter& p, double c, double u) {
    const Color32 body{250, 253, 255, 235}, rim{140, 190, 235, 255};
    RoundBubble(p, c - 0.07 * u, c - 0.05 * u, 0.17 * u, body, rim);
    RoundBubble(p, c + 0.15 * u, c - 0.08 * u, 0.11 * u, body, rim);
    RoundBubble(p, c + 0.04 * u, c + 0.16 * u, 0.1 * u, body, rim);
    RoundBubble(p, c - 0.2 * u, c + 0.14 * u, 0.06 * u, body, rim);
}

void PaintFoam2(Painter& p, double c, double u) {
    const Color32 body{255, 196, 225, 240}, rim{225, 90, 160, 255};
    auto heart = [&](double x, double y, double r) {
        HeartPath(p.cr(), x, y, r);
        // Paints and clears the heart's path, which leaves the context free for the highlight's
        // own path.
        p.FillOutlined(body, rim, r * 0.16);
        p.Ellipse(x - r * 0.42, y + r * 0.22, r * 0.2, r * 0.13, {255, 255, 255, 235});
    };
    heart(c - 0.05 * u, c - 0.04 * u, 0.17 * u);
    heart(c + 0.17 * u, c + 0.1 * u, 0.09 * u);
    RoundBubble(p, c - 0.19 * u, c + 0.17 * u, 0.06 * u, body, rim);
    RoundBubble(p, c + 0.16 * u, c - 0.17 * u, 0.05 * u, body, rim);
}

void PaintFoam3(Painter& p, double c, double u) {
    // Soap rings: clear centres with a thick mint rim and a lilac sheen.
    auto ring = [&](double x, double y, double r) {
        p.Ellipse(x, y, r, r, {200, 255, 232, 110}, {60, 190, 150, 255}, r * 0.2);
        // cairo_arc draws a straight line from any current point to its start, so the sheen begins
        // with an empty path.
        cairo_new_path(p.cr());
        // From 27 to 153 degrees, an arc over the top. With its width it spans 0.65 r to 0.79 r,
        // clear of the rim, which starts at 0.9 r.
        cairo_arc(p.cr(), x, y, r * 0.72, kPi * 0.15, kPi * 0.85);
        p.Stroke({190, 140, 255, 230}, r * 0.14);
        p.Ellipse(x - r * 0.4, y + r * 0.35, r * 0.16, r * 0.16, {255, 255, 255, 245});
    };
    ring(c + 0.02 * u, c - 0.02 * u, 0.15 * u);
    ring(c - 0.17 * u, c + 0.12 * u, 0.08 * u);
    ring(c + 0.18 * u, c + 0.15 * u, 0.07 * u);
    ring(c - 0.13 * u, c - 0.18 * u, 0.06 * u);
    ring(c + 0.19 * u, c - 0.16 * u, 0.05 * u);
}

void Glint(Painter& p, double x, double y, double r, Color32 fill, Color32 edge) {
    // Notches at only 0.24 r pinch the four tips into thin rays.
    StarPath(p.cr(), x, y, r, r * 0.24, 4, 0);
    p.FillOutlined(fill, edge, r * 0.08);
    p.Ellipse(x, y, r * 0.16, r * 0.16, {255, 255, 255, 255});
}

void PaintParticles1(Painter& p, double c, double u) {
    const Color32 gold{255, 214, 70, 255}, edge{205, 140, 20, 255};
    Glint(p, c - 0.04 * u, c - 0.02 * u, 0.24 * u, gold, edge);
    Glint(p, c + 0.17 * u, c + 0.17 * u, 0.1 * u, {255, 240, 160, 255}, edge);
    Glint(p, c + 0.18 * u, c - 0.17 * u, 0.07 * u, gold, edge);
    p.Ellipse(c - 0.21 * u, c + 0.19 * u, 0.025 * u, 0.025 * u, {255, 250, 210, 255});
}

void PaintParticles2(Painter& p, double c, double u) {
    const Color32 pink{255, 110, 200, 255}, lilac{200, 140, 255, 255};
    // The small turns tilt the two stars opposite ways, about 11 degrees left here and 17 degrees
    // right for the next.
    StarPath(p.cr(), c - 0.06 * u, c + 0.0 * u, 0.18 * u, 0.08 * u, 5, 0.2);
    p.FillOutlined(pink, {200, 40, 140, 255}, 0.014 * u);
    StarPath(p.cr(), c + 0.17 * u, c + 0.14 * u, 0.09 * u, 0.04 * u, 5, -0.3);
    p.FillOutlined(lilac, {130, 70, 210, 255}, 0.012 * u);
    HeartPath(p.cr(), c + 0.15 * u, c - 0.16 * u, 0.06 * u);
    p.FillOutlined({255, 170, 220, 255}, {200, 40, 140, 255}, 0.01 * u);
    p.Ellipse(c - 0.2 * u, c - 0.18 * u, 0.03 * u, 0.03 * u, lilac);
    p.Ellipse(c - 0.2 * u, c + 0.2 * u, 0.022 * u, 0.022 * u, {255, 255, 255, 255});
}

void PaintParticles3(Painter& p, double c, double u) {
    const Color32 ice{120, 215, 255, 255}, deep{40, 130, 210, 255};
    // A six-point crystal with a white heart, a diamond and a small crystal beside it.
    StarPath(p.cr(), c - 0.03 * u, c + 0.01 * u, 0.2 * u, 0.07 * u, 6, 0);
    p.FillOutlined(ice, deep, 0.014 * u);
    // Turned by half the 60 degrees between tips, so its tips point at the big star's notches.
    // They reach 0.09 u where those notches lie at 0.07 u, so the pale tips cover the outline
    // there.
    StarPath(p.cr(), c - 0.03 * u, c + 0.01 * u, 0.09 * u, 0.035 * u, 6, kPi / 6);
    p.Fill({235, 250, 255, 255});
    cairo_new_path(p.cr());
    const double dx = c + 0.18 * u, dy = c - 0.14 * u, r = 0.08 * u;
    cairo_move_to(p.cr(), dx, dy + r);
    cairo_line_to(p.cr(), dx + r * 0.62, dy);
    cairo_line_to(p.cr(), dx, dy - r);
    cairo_line_to(p.cr(), dx - r * 0.62, dy);
    cairo_close_path(p.cr());
    p.FillOutlined({190, 240, 255, 255}, deep, 0.01 * u);
    StarPath(p.cr(), c + 0.17 * u, c + 0.18 * u, 0.07 * u, 0.025 * u, 6, 0.2);
    p.FillOutlined(ice, deep, 0.008 * u);
}

std::shared_ptr<engine::Sprite> Paint(int kind) {
    // 0.6 units at 220 pixels each make 132 pixels; rounding guards against a float product just
    // below the whole number losing a pixel.
    const int px = static_cast<int>(std::lround(kFoamPictureSize * kPixelsPerUnit));
    Painter p(px, px);
    const double c = px / 2.0, u = kPixelsPerUnit;
    using Fn = void (*)(Painter&, double, double);
    // The order must follow the kind numbers documented for FoamSprite. A larger kFoamKinds
    // without a new entry here would leave a null function pointer at the end.
    constexpr std::array<Fn, kFoamKinds> painters{PaintFoam1,      PaintFoam2,      PaintFoam3,
                                                  PaintParticles1, PaintParticles2, PaintParticles3};
    painters[static_cast<size_t>(kind)](p, c, u);
    return engine::Sprite::Create(p.ToTexture(), {}, {0.5f, 0.5f}, kPixelsPerUnit);
}

}  // namespace

std::shared_ptr<engine::Sprite> FoamSprite(int kind) {
    // Holds a reference to each finished sprite for the rest of the run, so repeated calls for one
    // kind share the same object.
    static std::array<std::shared_ptr<engine::Sprite>, kFoamKinds> sprites;
    // Must come before the indexing, since a negative kind cast to size_t would become a huge
    // index.
    if (kind < 0 || kind >= kFoamKinds) return nullptr;
    auto& s = sprites[static_cast<size_t>(kind)];
    if (!s) s = Paint(kind);
    return s;
}

}  // namespace content

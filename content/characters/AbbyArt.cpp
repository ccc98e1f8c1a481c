/*
 * Paints Abby's body parts as separate sprites, each on its own canvas, so that a skeleton can
 * move and swap them. RegisterAbbyArt is the way in: it hands a size, a pivot and a paint function
 * to Part, which names the sprite "Abby/<name>". The paint functions work from the canvas centre
 * and a factor u that turns units into pixels, and they layer shapes back to front with y growing
 * upward. Many proportions come from abby_tuning, which the skeleton also reads, so the art and
 * the bones follow the same numbers.
 */
#include "content/characters/AbbyArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painter.h"
#include "content/characters/AbbyTuning.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {
namespace t = abby_tuning;
using engine::Color32;

constexpr double kPi = std::numbers::pi;
constexpr float kPpu = t::kArtPixelsPerUnit;
constexpr float kR = t::kHeadRadius;

// Derives the outline from the fill, so a new tuning colour brings a matching outline along.
Color32 Edge(Color32 c) { return Shade(c, t::kOutline); }
// Fixed in pixels and not multiplied by u, so a change of kArtPixelsPerUnit alters how heavy the
// outlines look against the parts.
constexpr double kLine = 6;  // outline width in pixels

void Part(const char* name, float w, float h, engine::Vec2 pivot,
          const std::function<void(Painter&, double cx, double cy, double u)>& paint) {
    PaintSprite(std::string("Abby/") + name, w, h, pivot, kPpu, paint);
}

void Body(Painter& p, double cx, double cy, double u) {
    const double w = t::kBodyWidth * u, h = t::kBodyHeight * u, y0 = cy - h / 2;
    for (double side : {-1.0, 1.0}) p.Ellipse(cx + side * w * 0.22, y0 + h * 0.08, w * 0.17, h * 0.07, t::kFur, Edge(t::kFur), kLine);
    p.Ellipse(cx, y0 + h * 0.45, w * 0.36, h * 0.42, t::kFur, Edge(t::kFur), kLine);
    p.RoundedRectPath(cx - w * 0.36, y0 + h * 0.15, cx + w * 0.36, y0 + h * 0.71, w * 0.15);
    p.FillOutlined(t::kDress, Edge(t::kDress), kLine);
    // Nine dots in three rows: i % 3 picks the column, i / 3 the row, and the middle row shifts by
    // 0.1 w to stagger them. For i = 4 the column term is 0, so x = 0.1 w - 0.05 w = 0.05 w, at
    // height 0.26 + 0.14 = 0.40 of the body.
    for (int i = 0; i < 9; ++i) {
        const double x = (i % 3 - 1) * w * 0.2 + (i / 3 % 2) * w * 0.1 - w * 0.05;
        p.Ellipse(cx + x, y0 + h * (0.26 + 0.14 * (i / 3)), w * 0.025, w * 0.025, t::kDressDots);
    }
    // Centred on the dress's top edge at 0.71 h, so it has to come after the dress to cover that
    // edge.
    p.Ellipse(cx, y0 + h * 0.71, w * 0.2, h * 0.05, t::kDressDots, Edge(t::kDressDots), kLine * 0.7);
}

void Arm(Painter& p, double cx, double cy, double u) {
    const double w = p.width(), h = p.height();
    // A long rounded paw-arm hanging from the shoulder (top), a puff sleeve over it.
    p.RoundedRectPath(cx - w * 0.3, h * 0.06, cx + w * 0.3, h * 0.92, w * 0.3);
    p.FillOutlined(t::kFur, Edge(t::kFur), kLine);
    p.Ellipse(cx, h * 0.82, w * 0.44, h * 0.13, t::kDress, Edge(t::kDress), kLine);
}

void Hand(Painter& p, double cx, double cy, double u) {
    const double r = p.width() * 0.42;
    p.Ellipse(cx, cy, r, r * 0.92, t::kFur, Edge(t::kFur), kLine);
    p.Ellipse(cx, cy - r * 0.15, r * 0.42, r * 0.34, Shade(t::kInnerEar, 1.05f));
    for (double side : {-1.0, 0.0, 1.0}) p.Ellipse(cx + side * r * 0.45, cy + r * 0.42, r * 0.16, r * 0.14, Shade(t::kInnerEar, 1.05f));
}

// The head disc has the outline and the cheeks have none, so no seam shows inside the face. The
// cheeks reach 0.55 + 0.36 = 0.91 of the radius sideways, which stays on the canvas.
void Head(Painter& p, double cx, double cy, double u) {
    const double r = kR * u;
    p.Ellipse(cx, cy, r, r * 0.97, t::kFur, Edge(t::kFur), kLine);
    // Fluffy cheeks widen the lower face a little.
    for (double side : {-1.0, 1.0}) p.Ellipse(cx + side * r * 0.55, cy - r * 0.42, r * 0.36, r * 0.30, Shade(t::kFur, 1.02f));
}

// Shares the head's canvas size and centre, so both sprites line up when shown at the same point.
// The whiskers are placed from kNoseY, the value that also positions the nose in the skin, so they
// follow when it is tuned.
void Face(Painter& p, double cx, double cy, double u) {
    const double r = kR * u;
    for (double side : {-1.0, 1.0}) {
        p.Ellipse(cx + side * r * 0.60, cy - r * 0.30, r * 0.14, r * 0.08, t::kCheek);
        // Whiskers: two soft strokes out from the muzzle.
        for (double dy : {-0.02, -0.10}) {
            cairo_t* c = p.cr();
            cairo_new_path(c);
            cairo_move_to(c, cx + side * r * 0.32, cy + r * (t::kNoseY + dy));
            cairo_curve_to(c, cx + side * r * 0.5, cy + r * (t::kNoseY + dy + 0.03), cx + side * r * 0.62,
                           cy + r * (t::kNoseY + dy + 0.01), cx + side * r * 0.74, cy + r * (t::kNoseY + dy - 0.03));
            p.Stroke(Edge(t::kFur), 3.5);
        }
    }
}

void Ear(Painter& p, double cx, double cy, double u) {
    const double w = t::kEarWidth * u, h = t::kEarHeight * u;
    // The 4 pixels taken off each radius leave room for the outline.
    p.Ellipse(cx, cy, w / 2 - 4, h / 2 - 4, t::kFur, Edge(t::kFur), kLine);
    p.Ellipse(cx, cy + h * 0.04, w * 0.24, h * 0.36, t::kInnerEar);
}

// Works in two passes: the nine dark bumps first, then smaller fur bumps on top. Outlining bump by
// bump would leave lines across the neighbours. The ring reaches 0.7 + 0.38 = 1.08 r, or 0.432 of
// the width, within the half canvas.
void Tail(Painter& p, double cx, double cy, double u) {
    const double r = p.width() * 0.4;
    // A cotton puff: a ring of small bumps around a disc.
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * kPi / 9;
        p.Ellipse(cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, r * 0.38, r * 0.38, Edge(t::kFur));
    }
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * kPi / 9;
        // The radius must stay above zero: 0.38 * 0.4 = 0.152 of the canvas width has to exceed
        // the 6 pixel line.
        p.Ellipse(cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, r * 0.38 - kLine, r * 0.38 - kLine, Shade(t::kFur, 1.04f));
    }
    p.Ellipse(cx, cy, r * 0.75, r * 0.75, Shade(t::kFur, 1.04f));
}

void Nose(Painter& p, double cx, double cy, double u) {
    const double w = p.width() * 0.44, h = p.height() * 0.38;
    p.Ellipse(cx, cy, w, h, t::kNose, Edge(t::kNose), 4);
    p.Ellipse(cx - w * 0.3, cy + h * 0.3, w * 0.22, h * 0.22, {255, 230, 240, 220});
}

constexpr Color32 kWhite{255, 255, 255, 255};

void EyeOpen(Painter& p, double cx, double cy, double u) {
    const double rx = p.width() * 0.33, ry = p.height() * 0.36;
    p.Ellipse(cx, cy, rx, ry, t::kEye);
    p.Ellipse(cx - rx * 0.3, cy + ry * 0.35, rx * 0.38, ry * 0.33, kWhite);
    p.Ellipse(cx + rx * 0.3, cy - ry * 0.35, rx * 0.19, ry * 0.17, kWhite);
}

// Fills more of the canvas than EyeOpen does, with radii of 0.42 and 0.45 against 0.33 and 0.36,
// and leaves a white rim around the pupil.
void EyeWide(Painter& p, double cx, double cy, double u) {
    const double rx = p.width() * 0.42, ry = p.height() * 0.45;
    p.Ellipse(cx, cy, rx, ry, kWhite, Edge(t::kFur), 4);
    p.Ellipse(cx, cy, rx * 0.62, ry * 0.62, t::kEye);
    p.Ellipse(cx - rx * 0.22, cy + ry * 0.22, rx * 0.22, ry * 0.2, kWhite);
}

// A curved lash line: `up` bends it like a smile (closed happy eye), else like a sleeping lid.
void EyeArc(Painter& p, double cx, double cy, bool up) {
    // The sign of h flips the curve. Its ends sit at cy - 0.5 h and its middle at cy + h (0.25 *
    // -0.5 + 0.75 * 1.5 = 1), so `up` gives an arch and the other case a sagging lid.
    const double w = p.width() * 0.32, h = p.height() * 0.16 * (up ? 1 : -1);
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, cx - w, cy - h * 0.5);
    cairo_curve_to(c, cx - w * 0.5, cy + h * 1.5, cx + w * 0.5, cy + h * 1.5, cx + w, cy - h * 0.5);
    p.Stroke(t::kEye, 9);
}

void MouthSmile(Painter& p, double cx, double cy, double u) {
    const double r = kR * u, top = p.height() * 0.85, my = p.height() * 0.45;
    const Color32 ink = Shade(t::kNose, 0.62f);
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, cx, top);
    cairo_line_to(c, cx, my + 6);
    p.Stroke(ink, 4);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(c);
        cairo_arc_negative(c, cx + side * r * 0.075, my + 6, r * 0.075, kPi, 0);
        cairo_new_path(c);
        cairo_move_to(c, cx, my + 6);
        // Each half starts on the centre line, dips below my and rises again to my + 4; side
        // mirrors it.
        cairo_curve_to(c, cx + side * r * 0.02, my - r * 0.06, cx + side * r * 0.13, my - r * 0.06, cx + side * r * 0.16, my + 4);
        p.Stroke(ink, 4);
    }
    // Two front teeth.
    p.RoundedRectPath(cx - r * 0.07, my - r * 0.17, cx + r * 0.07, my - r * 0.02, 5);
    p.FillOutlined(kWhite, Edge(t::kFur), 3);
    // Splits the single tooth shape into two, so it is drawn after the fill.
    cairo_new_path(c);
    cairo_move_to(c, cx, my - r * 0.16);
    cairo_line_to(c, cx, my - r * 0.04);
    p.Stroke(Edge(t::kFur), 2);
}

void MouthOpen(Painter& p, double cx, double cy, double u) {
    const double r = kR * u, my = p.height() * 0.5;
    const Color32 inside = Shade(t::kNose, 0.45f);
    cairo_t* c = p.cr();
    // A wide happy "D" lying on its back, tongue at the bottom, teeth at the top.
    cairo_new_path(c);
    cairo_move_to(c, cx - r * 0.2, my + r * 0.06);
    // The curve sinks to 0.25 * 0.06 - 0.75 * 0.26 = -0.18 r, level with the tongue's lower edge
    // at -0.13 - 0.05.
    cairo_curve_to(c, cx - r * 0.18, my - r * 0.26, cx + r * 0.18, my - r * 0.26, cx + r * 0.2, my + r * 0.06);
    cairo_close_path(c);
    p.FillOutlined(inside, Shade(t::kNose, 0.35f), 4);
    p.Ellipse(cx, my - r * 0.13, r * 0.1, r * 0.05, t::kNose);
    p.RoundedRectPath(cx - r * 0.07, my - r * 0.04, cx + r * 0.07, my + r * 0.06, 4);
    p.FillOutlined(kWhite, Edge(t::kFur), 2.5);
}

void MouthO(Painter& p, double cx, double cy, double u) {
    const double r = kR * u;
    p.Ellipse(cx, cy - r * 0.02, r * 0.08, r * 0.1, Shade(t::kNose, 0.45f), Shade(t::kNose, 0.35f), 4);
}

}  // namespace

void RegisterAbbyArt() {
    // The body is the first part painted, so its presence stands for the whole set and a second
    // call returns at once. The name here has to match the one Part builds.
    if (engine::Resources::Find<engine::Sprite>("Abby/body")) return;
    // Leaves 0.05 units on each side for the outline.
    const float head = 2 * kR + 0.1f;
    Part("body", t::kBodyWidth + 0.1f, t::kBodyHeight + 0.1f, {0.5f, 0.5f}, Body);
    // The pivot puts the turning point at the shoulder, 0.9 * 1.5 = 1.35 units above the canvas
    // bottom. The ear does the reverse with 0.08 and turns at its base.
    Part("arm", 0.62f, 1.5f, {0.5f, 0.9f}, Arm);
    Part("hand", 0.7f, 0.7f, {0.5f, 0.5f}, Hand);
    Part("head", head, head, {0.5f, 0.5f}, Head);
    Part("face", head, head, {0.5f, 0.5f}, Face);
    Part("ear", t::kEarWidth + 0.1f, t::kEarHeight + 0.1f, {0.5f, 0.08f}, Ear);
    Part("tail", 0.9f, 0.9f, {0.5f, 0.5f}, Tail);
    Part("nose", 0.46f, 0.34f, {0.5f, 0.5f}, Nose);
    // The eye pictures share one size and pivot, as the mouths do, so swapping them does not shift
    // the feature on its bone.
    Part("eyeOpen", 0.5f, 0.6f, {0.5f, 0.5f}, EyeOpen);
    Part("eyeWide", 0.5f, 0.6f, {0.5f, 0.5f}, EyeWide);
    // EyeArc takes a flag in place of u, so a lambda fits it to the paint signature.
    Part("eyeClosed", 0.5f, 0.6f, {0.5f, 0.5f}, [](Painter& p, double cx, double cy, double) { EyeArc(p, cx, cy, false); });
    Part("eyeHappy", 0.5f, 0.6f, {0.5f, 0.5f}, [](Painter& p, double cx, double cy, double) { EyeArc(p, cx, cy, true); });
    Part("mouthSmile", 0.7f, 0.5f, {0.5f, 0.5f}, MouthSmile);
    Part("mouthOpen", 0.7f, 0.5f, {0.5f, 0.5f}, MouthOpen);
    Part("mouthO", 0.7f, 0.5f, {0.5f, 0.5f}, MouthO);
}

}  // namespace content

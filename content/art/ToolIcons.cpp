/*
 * Draws the tool bar icons with Cairo and keeps every finished sprite in a cache. `ToolIconSprite`
 * looks up icon, size and accent, and on a miss gives a fresh square Painter to that icon's
 * drawing function. Those functions place everything as fractions of the side `s`, with y running
 * upwards, so one drawing serves any size. Later shapes cover earlier ones, so the order of calls
 * matters.
 */
#include "content/art/ToolIcons.h"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "content/art/Painter.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {
using engine::Color32;
constexpr double kPi = std::numbers::pi;
constexpr Color32 kInk{70, 60, 110, 255};
constexpr Color32 kSteel{215, 225, 240, 255};
constexpr Color32 kSteelEdge{120, 130, 160, 255};

// Scales the colour channels by 0.6 and drops the fraction, leaving alpha alone. Applied twice, as
// for the bottle's cap outline, 255 goes to 153 and then 91.
Color32 Darker(Color32 c) {
    return {static_cast<uint8_t>(c.r * 0.6), static_cast<uint8_t>(c.g * 0.6), static_cast<uint8_t>(c.b * 0.6), c.a};
}

// Leaves a closed star as the current path for the caller to fill. Corners alternate between `r`
// and `inner`, starting straight up: 4 points give 8 corners, 45 degrees apart. The first line_to
// after new_path acts as a move_to.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double a = kPi / 2 + i * kPi / points;
        const double rr = i % 2 ? inner : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void Scissors(Painter& p, double s) {
    cairo_t* cr = p.cr();
    // Two blades crossing at the pivot, two finger rings below.
    for (int side : {-1, 1}) {
        // Blade and ring take opposite signs of `side`, which makes the halves cross: for side 1
        // the tip spans 0.66 to 0.80 and the ring is centred at 0.28.
        cairo_new_path(cr);
        cairo_move_to(cr, s * (0.5 - side * 0.05), s * 0.45);
        cairo_line_to(cr, s * (0.5 + side * 0.30), s * 0.92);
        cairo_line_to(cr, s * (0.5 + side * 0.16), s * 0.92);
        cairo_close_path(cr);
        p.FillOutlined(kSteel, kSteelEdge, s * 0.04);
        cairo_new_path(cr);
        cairo_move_to(cr, s * 0.5, s * 0.48);
        cairo_line_to(cr, s * (0.5 - side * 0.2), s * 0.3);
        p.Stroke(kSteelEdge, s * 0.07);
        p.Ellipse(s * (0.5 - side * 0.22), s * 0.2, s * 0.13, s * 0.13, {255, 120, 160, 255}, {190, 60, 110, 255}, s * 0.05);
        p.Ellipse(s * (0.5 - side * 0.22), s * 0.2, s * 0.06, s * 0.06, {255, 255, 255, 255});
    }
    p.Ellipse(s * 0.5, s * 0.47, s * 0.05, s * 0.05, kInk);
}

// The liquid stops at 0.48 in a body that reaches 0.68, so the bottle looks part full. The pump is
// a bar on the cap that sticks out to the right.
void Bottle(Painter& p, double s, Color32 liquid, bool pump) {
    p.RoundedRectPath(s * 0.26, s * 0.06, s * 0.74, s * 0.68, s * 0.12);
    p.FillOutlined({255, 255, 255, 255}, kSteelEdge, s * 0.04);
    p.RoundedRectPath(s * 0.3, s * 0.1, s * 0.7, s * 0.48, s * 0.1);
    p.Fill(liquid);
    p.RoundedRectPath(s * 0.4, s * 0.68, s * 0.6, s * 0.8, s * 0.03);
    p.FillOutlined(Darker(liquid), Darker(Darker(liquid)), s * 0.03);
    if (pump) {
        p.RoundedRectPath(s * 0.36, s * 0.8, s * 0.8, s * 0.88, s * 0.03);
        p.FillOutlined(Darker(liquid), Darker(Darker(liquid)), s * 0.03);
    }
    p.Ellipse(s * 0.38, s * 0.38, s * 0.04, s * 0.08, {255, 255, 255, 170});
}

void Grower(Painter& p, double s) {
    Bottle(p, s, {140, 220, 120, 255}, false);
    // An arrow up for "longer", and a sparkle.
    cairo_t* cr = p.cr();
    // The arrow, from 0.14 to 0.42, has to stay within the liquid, which spans 0.1 to 0.48: white
    // would not show on the body above it.
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.5, s * 0.42);
    cairo_line_to(cr, s * 0.62, s * 0.28);
    cairo_line_to(cr, s * 0.54, s * 0.28);
    cairo_line_to(cr, s * 0.54, s * 0.14);
    cairo_line_to(cr, s * 0.46, s * 0.14);
    cairo_line_to(cr, s * 0.46, s * 0.28);
    cairo_line_to(cr, s * 0.38, s * 0.28);
    cairo_close_path(cr);
    p.Fill({255, 255, 255, 255});
    StarPath(cr, s * 0.8, s * 0.82, s * 0.13, s * 0.05, 4);
    p.Fill({255, 220, 80, 255});
}

void Spray(Painter& p, double s) {
    p.RoundedRectPath(s * 0.22, s * 0.06, s * 0.58, s * 0.66, s * 0.1);
    p.FillOutlined({255, 160, 200, 255}, {200, 90, 140, 255}, s * 0.04);
    p.RoundedRectPath(s * 0.22, s * 0.3, s * 0.58, s * 0.42, s * 0.02);
    p.Fill({255, 255, 255, 200});
    p.RoundedRectPath(s * 0.3, s * 0.66, s * 0.5, s * 0.78, s * 0.03);
    p.FillOutlined(kSteel, kSteelEdge, s * 0.03);
    // A rainbow puff from the nozzle.
    const Color32 puff[] = {{255, 90, 90, 255}, {255, 200, 60, 255}, {90, 200, 110, 255}, {80, 160, 255, 255}, {180, 110, 240, 255}};
    for (int i = 0; i < 5; ++i) {
        // The angles run from -0.5 to 0.62 radians, so the dots bend in an arc right of the
        // nozzle, from about y 0.72 up to 0.89.
        const double a = -0.5 + i * 0.28;
        p.Ellipse(s * (0.66 + 0.2 * std::cos(a)), s * (0.8 + 0.16 * std::sin(a)), s * 0.055, s * 0.055, puff[i]);
    }
}

void Sparkles(Painter& p, double s, Color32 accent) {
    cairo_t* cr = p.cr();
    StarPath(cr, s * 0.42, s * 0.45, s * 0.32, s * 0.12, 4);
    p.FillOutlined(accent, Darker(accent), s * 0.035);
    StarPath(cr, s * 0.76, s * 0.76, s * 0.15, s * 0.055, 4);
    p.Fill({255, 255, 255, 255});
    StarPath(cr, s * 0.78, s * 0.22, s * 0.11, s * 0.04, 4);
    p.Fill(accent);
}

void TextureTab(Painter& p, double s) {
    cairo_t* cr = p.cr();
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        const double x0 = s * (0.28 + 0.22 * k);
        for (int i = 0; i <= 24; ++i) {
            const double y = s * (0.12 + 0.76 * i / 24.0);
            // Two full sine waves from bottom to top; adding `k` shifts each line by a radian so
            // the three don't run in step.
            const double x = x0 + s * 0.07 * std::sin(i / 24.0 * 4 * kPi + k);
            i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
        }
        p.Stroke(k == 1 ? Color32{255, 170, 60, 255} : Color32{200, 120, 50, 255}, s * 0.1);
    }
}

void ShampooTab(Painter& p, double s) {
    // A side of 0.8 shrinks the bottle towards the bottom-left corner, its pump ending at 0.64,
    // which leaves room for the bubbles.
    Bottle(p, s * 0.8, {120, 190, 255, 255}, true);
    p.Ellipse(s * 0.78, s * 0.62, s * 0.12, s * 0.12, {255, 255, 255, 220}, {140, 190, 240, 255}, s * 0.03);
    p.Ellipse(s * 0.82, s * 0.36, s * 0.08, s * 0.08, {255, 255, 255, 220}, {140, 190, 240, 255}, s * 0.03);
}

void StandardTab(Painter& p, double s) {
    // Comb teeth and a pair of small scissors: the everyday tools.
    p.RoundedRectPath(s * 0.12, s * 0.58, s * 0.88, s * 0.72, s * 0.05);
    p.FillOutlined({255, 150, 190, 255}, {200, 90, 140, 255}, s * 0.03);
    for (int i = 0; i < 8; ++i) {
        // Teeth reach 0.02 up into the bar so that no gap shows. The last one ends at 0.83, inside
        // the bar's 0.88.
        p.RoundedRectPath(s * (0.16 + i * 0.09), s * 0.3, s * (0.2 + i * 0.09), s * 0.6, s * 0.02);
        p.Fill({255, 150, 190, 255});
    }
}

void Ad(Painter& p, double s) {
    p.RoundedRectPath(s * 0.1, s * 0.2, s * 0.9, s * 0.8, s * 0.1);
    p.FillOutlined({255, 255, 255, 255}, kInk, s * 0.05);
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.42, s * 0.34);
    cairo_line_to(cr, s * 0.66, s * 0.5);
    cairo_line_to(cr, s * 0.42, s * 0.66);
    cairo_close_path(cr);
    p.Fill({255, 110, 150, 255});
}
}  // namespace

std::shared_ptr<engine::Sprite> ToolIconSprite(ToolIcon icon, int size, Color32 accent) {
    static std::map<std::tuple<int, int, uint32_t>, std::shared_ptr<engine::Sprite>> cache;
    // Each channel is widened before shifting, since a byte promotes to int and a shift by 24
    // could reach the sign bit. An accent of 255, 160, 0, 255 packs to 0xFFA000FF.
    const uint32_t key = (uint32_t{accent.r} << 24) | (uint32_t{accent.g} << 16) | (uint32_t{accent.b} << 8) | accent.a;
    // `slot` refers to the map's own entry, so filling it at the end stores the sprite. The accent
    // counts even for icons that ignore it, so a new accent paints those again.
    auto& slot = cache[{static_cast<int>(icon), size, key}];
    if (slot) return slot;
    Painter p(size, size);
    const double s = size;
    // There is no default case: a new enum value needs a line here, or its unpainted canvas would
    // be cached.
    switch (icon) {
        case ToolIcon::Scissors: Scissors(p, s); break;
        case ToolIcon::HairGrower: Grower(p, s); break;
        case ToolIcon::Coloring: Spray(p, s); break;
        case ToolIcon::Shampoo: Bottle(p, s, accent, true); break;
        case ToolIcon::Sparkles: Sparkles(p, s, accent); break;
        case ToolIcon::StandardTab: StandardTab(p, s); break;
        case ToolIcon::TextureTab: TextureTab(p, s); break;
        case ToolIcon::ShampooTab: ShampooTab(p, s); break;
        case ToolIcon::Ad: Ad(p, s); break;
    }
    slot = engine::Sprite::Create(p.ToTexture());
    return slot;
}

}  // namespace content

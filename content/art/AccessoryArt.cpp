/*
 * Draws the game's small head and face accessories in code and hands them out as sprites. A table
 * gives each look its name, head slot and size in units, and a look's place in the table also
 * picks its painter. AccessorySprite paints a picture the first time it is asked for and keeps it,
 * so later calls share one sprite. The painters work in unit coordinates with y pointing up, and
 * shapes drawn later cover earlier ones.
 */
#include "content/art/AccessoryArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/art/UnitPicture.h"
#include "engine/core/Color32.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {

using engine::Color32;
constexpr double kPi = std::numbers::pi;
// Turns the table's sizes into pixels: a width of 0.9 units comes to 198.
constexpr float kPixelsPerUnit = 220.0f;
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGlint{255, 255, 255, 200};

// Head slot 0: hats; head slot 1: things in the hair; 2: on the eyes; 3: on the nose.
constexpr std::array<AccessoryLook, 14> kLooks{{
    {"PartyHat", 0, 0, 0.9f, 1.1f},       {"TopHat", 0, 1, 1.1f, 1.0f},      {"FlowerCrown", 0, 2, 1.5f, 0.6f},
    {"HeartHeadband", 0, 3, 1.6f, 0.8f},  {"PinkBow", 1, 0, 1.0f, 0.6f},     {"Daisy", 1, 1, 0.7f, 0.7f},
    {"StarClip", 1, 2, 0.6f, 0.6f},       {"StrawberryClip", 1, 3, 0.55f, 0.65f}, {"RoundGlasses", 2, 0, 1.3f, 0.5f},
    {"HeartGlasses", 2, 1, 1.4f, 0.55f},  {"StarSunglasses", 2, 2, 1.5f, 0.6f}, {"ClownNose", 3, 0, 0.45f, 0.45f},
    {"Moustache", 3, 1, 0.9f, 0.35f},     {"ButterflyNose", 3, 2, 0.6f, 0.45f},
}};

// The point sits at cy - r and the notch at cy + 0.45 r, so the shape is not centred on cy. The
// second curve mirrors the first about cx and brings the path back to the point.
void Heart(UnitPicture& p, double cx, double cy, double r, Color32 fill) {
    cairo_t* c = p.c();
    cairo_new_path(c);
    cairo_move_to(c, cx, cy - r);
    cairo_curve_to(c, cx - 1.1 * r, cy - 0.2 * r, cx - 1.05 * r, cy + 0.95 * r, cx, cy + 0.45 * r);
    cairo_curve_to(c, cx + 1.05 * r, cy + 0.95 * r, cx + 1.1 * r, cy - 0.2 * r, cx, cy - r);
    cairo_close_path(c);
    p.p().FillOutlined(fill, p.Edge(fill), 0.03);
}

// Six petals sit 60 degrees apart, starting at the top. Each reaches 0.55 r + 0.42 r = 0.97 r from
// the centre, and the middle goes on last to cover the petals' inner ends.
void Flower(UnitPicture& p, double cx, double cy, double r, Color32 petal, Color32 middle) {
    for (int i = 0; i < 6; ++i) {
        const double a = kPi / 2 + i * kPi / 3;
        p.Oval(cx + 0.55 * r * std::cos(a), cy + 0.55 * r * std::sin(a), 0.42 * r, 0.42 * r, petal);
    }
    p.Oval(cx, cy, 0.38 * r, 0.38 * r, middle);
}

void PartyHat(UnitPicture& p) {
    p.Poly({{0.1, 0.12}, {0.45, 1.0}, {0.8, 0.12}}, {120, 190, 255, 255});
    p.Poly({{0.24, 0.48}, {0.66, 0.48}, {0.58, 0.30}, {0.31, 0.30}}, {255, 120, 180, 255}, 0);
    p.Rect(0.06, 0.04, 0.84, 0.16, 0.06, {255, 220, 90, 255});
    p.Oval(0.45, 1.0, 0.09, 0.09, {255, 120, 180, 255});
    for (double x : {0.36, 0.52}) p.Oval(x, 0.7, 0.03, 0.03, kWhite, 0);
}

void TopHat(UnitPicture& p) {
    p.Rect(0.05, 0.05, 1.05, 0.22, 0.08, {70, 60, 90, 255});
    // Starts at 0.18, below the brim's top edge at 0.22, so no gap shows between them.
    p.Rect(0.25, 0.18, 0.85, 0.95, 0.06, {70, 60, 90, 255});
    p.Rect(0.25, 0.24, 0.85, 0.38, 0.02, {230, 70, 110, 255}, 0);
    p.Oval(0.72, 0.31, 0.07, 0.07, {255, 220, 90, 255});
    p.Line(0.34, 0.5, 0.34, 0.86, {120, 110, 140, 255}, 0.04);
}

void FlowerCrown(UnitPicture& p) {
    cairo_new_path(p.c());
    cairo_move_to(p.c(), 0.08, 0.2);
    cairo_curve_to(p.c(), 0.4, 0.42, 1.1, 0.42, 1.42, 0.2);
    p.p().Stroke({90, 170, 90, 255}, 0.07);
    const Color32 petals[] = {{255, 150, 190, 255}, {255, 235, 120, 255}, {180, 150, 255, 255},
                              {255, 255, 255, 255}, {255, 150, 190, 255}};
    for (int i = 0; i < 5; ++i) {
        const double x = 0.2 + 0.275 * i;
        // The sine lifts the middle of the row to follow the band: the end flowers sit at 0.3 and
        // the third at 0.36.
        Flower(p, x, 0.3 + 0.06 * std::sin(kPi * i / 4), 0.16, petals[i], {255, 200, 80, 255});
    }
}

void HeartHeadband(UnitPicture& p) {
    cairo_new_path(p.c());
    // The circle's centre lies below the picture, so only a shallow arch shows, peaking at -0.25 +
    // 0.72 = 0.47.
    cairo_arc(p.c(), 0.8, -0.25, 0.72, kPi * 0.1, kPi * 0.9);
    p.p().Stroke({200, 80, 160, 255}, 0.08);
    for (double x : {0.5, 1.1}) {
        // The side of x = 0.8 decides which way the stalk leans, outward in both cases: 0.5 goes
        // to 0.42 and 1.1 to 1.18.
        p.Line(x, 0.4, x + (x < 0.8 ? -0.08 : 0.08), 0.58, {200, 80, 160, 255}, 0.04);
        Heart(p, x + (x < 0.8 ? -0.1 : 0.1), 0.66, 0.13, {255, 90, 150, 255});
    }
}

void PinkBow(UnitPicture& p) {
    const Color32 pink{255, 130, 190, 255};
    p.Poly({{0.5, 0.3}, {0.08, 0.55}, {0.05, 0.08}}, pink);
    p.Poly({{0.5, 0.3}, {0.92, 0.55}, {0.95, 0.08}}, pink);
    p.Oval(0.5, 0.3, 0.11, 0.11, {235, 90, 160, 255});
    for (auto [x, y] : {std::pair{0.2, 0.3}, std::pair{0.8, 0.3}}) p.Oval(x, y, 0.04, 0.04, kWhite, 0);
}

void Daisy(UnitPicture& p) {
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5;
        // Ten petals 36 degrees apart reach 0.2 + 0.1 = 0.3 from the centre, which keeps them
        // inside the 0.7 square.
        p.Oval(0.35 + 0.2 * std::cos(a), 0.35 + 0.2 * std::sin(a), 0.1, 0.1, kWhite);
    }
    p.Oval(0.35, 0.35, 0.13, 0.13, {255, 205, 60, 255});
    p.Oval(0.31, 0.39, 0.04, 0.03, kGlint, 0);
}

void StarClip(UnitPicture& p) {
    p.Rect(0.08, 0.24, 0.52, 0.34, 0.05, {170, 170, 190, 255});
    p.Star(0.3, 0.3, 0.26, {255, 215, 60, 255}, 0.03);
    p.Oval(0.24, 0.36, 0.04, 0.03, kGlint, 0);
}

void StrawberryClip(UnitPicture& p) {
    cairo_t* c = p.c();
    cairo_new_path(c);
    cairo_move_to(c, 0.275, 0.05);
    cairo_curve_to(c, 0.0, 0.25, 0.02, 0.5, 0.275, 0.5);
    cairo_curve_to(c, 0.53, 0.5, 0.55, 0.25, 0.275, 0.05);
    cairo_close_path(c);
    p.p().FillOutlined({240, 60, 80, 255}, p.Edge({240, 60, 80, 255}), 0.03);
    for (auto [x, y] : {std::pair{0.2, 0.35}, std::pair{0.34, 0.33}, std::pair{0.27, 0.22}, std::pair{0.18, 0.2},
                        std::pair{0.36, 0.19}})
        p.Oval(x, y, 0.018, 0.025, {255, 235, 140, 255}, 0);
    p.Poly({{0.275, 0.46}, {0.12, 0.6}, {0.275, 0.54}, {0.43, 0.6}}, {90, 180, 80, 255});
}

// Only the horizontal layout follows w: 1.3 puts the lenses at 0.351 and 0.949, while their height
// and radius stay fixed. Shape 0 is round, 1 a heart and any other value a star.
void Lenses(UnitPicture& p, double w, Color32 frame, Color32 lens, int shape) {
    const double lx = w * 0.27, rx = w * 0.73, cy = 0.26, r = 0.21;
    p.Line(lx + r * 0.8, cy + 0.03, rx - r * 0.8, cy + 0.03, frame, 0.05);
    for (double x : {lx, rx}) {
        if (shape == 0) {
            p.Oval(x, cy, r, r, lens, 0);
            // Without a fresh path, cairo_arc would add a line from any current point to the start
            // of the ring.
            cairo_new_path(p.c());
            cairo_arc(p.c(), x, cy, r, 0, 2 * kPi);
            p.p().Stroke(frame, 0.06);
        } else if (shape == 1) {
            // The larger frame shape lies under the lens, so a see-through lens takes on some of
            // the frame's colour, unlike the round one with its stroked ring.
            Heart(p, x, cy, r * 1.05, frame);
            Heart(p, x, cy + 0.01, r * 0.75, lens);
        } else {
            p.Star(x, cy, r * 1.25, frame, 0.02);
            p.Star(x, cy, r * 0.85, lens, 0);
        }
        p.Oval(x - r * 0.35, cy + r * 0.35, r * 0.18, r * 0.12, kGlint, 0);
    }
    p.Line(0.03, cy + 0.08, lx - r, cy + 0.05, frame, 0.05);
    p.Line(w - 0.03, cy + 0.08, rx + r, cy + 0.05, frame, 0.05);
}

void ClownNose(UnitPicture& p) {
    p.Oval(0.225, 0.225, 0.2, 0.2, {240, 40, 50, 255});
    p.Oval(0.16, 0.29, 0.06, 0.045, kGlint, 0);
}

void Moustache(UnitPicture& p) {
    const Color32 brown{110, 70, 45, 255};
    cairo_t* c = p.c();
    // Multiplying by side mirrors each half about x = 0.45; the curves end at most 0.43 away,
    // inside the 0.9 width.
    for (int side : {-1, 1}) {
        cairo_new_path(c);
        cairo_move_to(c, 0.45, 0.22);
        cairo_curve_to(c, 0.45 + side * 0.12, 0.34, 0.45 + side * 0.3, 0.3, 0.45 + side * 0.34, 0.2);
        cairo_curve_to(c, 0.45 + side * 0.38, 0.12, 0.45 + side * 0.44, 0.14, 0.45 + side * 0.43, 0.24);
        cairo_curve_to(c, 0.45 + side * 0.38, 0.02, 0.45 + side * 0.16, 0.04, 0.45, 0.16);
        cairo_close_path(c);
        p.p().FillOutlined(brown, p.Edge(brown), 0.025);
    }
}

void ButterflyNose(UnitPicture& p) {
    const Color32 wing{150, 120, 255, 255}, spot{255, 190, 90, 255};
    for (int side : {-1, 1}) {
        p.Oval(0.3 + side * 0.14, 0.28, 0.13, 0.12, wing);
        p.Oval(0.3 + side * 0.12, 0.12, 0.09, 0.08, {255, 140, 200, 255});
        p.Oval(0.3 + side * 0.15, 0.29, 0.04, 0.04, spot, 0);
    }
    p.Rect(0.28, 0.05, 0.32, 0.38, 0.02, {80, 60, 110, 255}, 0);
}

std::shared_ptr<engine::Sprite> Paint(size_t i) {
    const AccessoryLook& look = kLooks[i];
    UnitPicture p(look.width, look.height, kPixelsPerUnit, 0.72f, 0.03);
    // The case numbers are rows of kLooks, so reordering the table means reordering these too. Row
    // 13 falls to default, as would a row added without its own case.
    switch (i) {
        case 0: PartyHat(p); break;
        case 1: TopHat(p); break;
        case 2: FlowerCrown(p); break;
        case 3: HeartHeadband(p); break;
        case 4: PinkBow(p); break;
        case 5: Daisy(p); break;
        case 6: StarClip(p); break;
        case 7: StrawberryClip(p); break;
        case 8: Lenses(p, look.width, {90, 120, 200, 255}, {220, 240, 255, 120}, 0); break;
        case 9: Lenses(p, look.width, {230, 70, 140, 255}, {255, 170, 210, 170}, 1); break;
        case 10: Lenses(p, look.width, {250, 190, 40, 255}, {60, 50, 90, 230}, 2); break;
        case 11: ClownNose(p); break;
        case 12: Moustache(p); break;
        default: ButterflyNose(p); break;
    }
    return p.Sprite();
}

}  // namespace

std::span<const AccessoryLook> AccessoryLooks() { return kLooks; }

std::shared_ptr<engine::Sprite> AccessorySprite(size_t i) {
    // Holding a shared_ptr here keeps each painted sprite alive after callers drop theirs.
    static std::array<std::shared_ptr<engine::Sprite>, kLooks.size()> sprites;
    // Checked before the cache or Paint is reached, as neither tests the index; 14 and above give
    // null.
    if (i >= kLooks.size()) return nullptr;
    if (!sprites[i]) sprites[i] = Paint(i);
    return sprites[i];
}

}  // namespace content

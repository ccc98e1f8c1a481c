/*
 * Paints costumes, headwear and held items with Cairo and keeps them as sprites under "Clothes/"
 * names, which the skeleton's skins then refer to. PaintClothes covers the shared costumes and the
 * items; PaintOutfit paints a single outfit as a body, a sleeve and, if it has one, a hat, and
 * also serves a character's everyday clothes. Both stop early once their pictures exist.
 * Coordinates are in world units with y pointing up, and later shapes cover earlier ones, so the
 * order of the drawing calls is the layering.
 */
#include "content/characters/ClothesArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/art/Canvas.h"
#include "content/characters/CharacterClothes.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/PartPicture.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {
namespace t = character_tuning;
using engine::Color32;
constexpr double kPi = std::numbers::pi;
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGold{246, 196, 72, 255};

// The outline colour for a fill: each channel at 0.78, so a white 255 becomes about 199.
Color32 Edge(Color32 c) { return Shade(c, t::kOutline); }

// A costume picture painted finer than the parts (so fitting never stretches it up), drawn in
// units from its bottom-left corner and kept with its pivot.
class Art : public PartPicture {
public:
    // Shifts the origin from the pivot to the bottom-left corner. A hat of 1.9 by 1.6 with its
    // pivot at (0.5, 0.1) moves it by -0.95 and -0.16. The detail factor gives 150 pixels per unit
    // against 120 for the parts.
    Art(double w, double h, engine::Vec2 pivot) : PartPicture(w, h, pivot, t::kClothesDetail) {
        cairo_translate(c(), -w * pivot.x, -h * pivot.y);
    }
};

// ---- the outfit on the body ----

// The outfit's pattern laid out over the box, inside the garment's own outline (`outline` makes
// its path), so no dot floats beside a bodice or a skirt's slanted side.
void Pattern(Art& a, const Outfit& o, double x0, double y0, double x1, double y1, const std::function<void()>& outline) {
    // The clip lasts until cairo_restore; without the pair, the trim, belt and collar drawn
    // afterwards would be cut to the garment too.
    cairo_save(a.c());
    // Must leave its shape as the current path, since cairo_clip takes that path and clears it.
    // The patterns below may then run past the box freely.
    outline();
    cairo_clip(a.c());
    const double w = x1 - x0, h = y1 - y0;
    switch (o.pattern) {
        case Outfit::Pattern::Dots:
            // Three rows of four, the middle row shifted by a tenth of the width. Dot 5 is row 1,
            // column 1: 0.15 + 0.23 + 0.1 = 0.48 across and 0.5 up.
            for (int i = 0; i < 12; ++i) a.Oval(x0 + w * (0.15 + 0.23 * (i % 4) + 0.1 * (i / 4 % 2)), y0 + h * (0.2 + 0.3 * (i / 4)), 0.07, 0.07, o.second, 0);
            break;
        case Outfit::Pattern::Stars:
            // A zigzag of seven, alternating between 0.3 and 0.65 of the height; the last one, at
            // 0.99 of the width, is cut by the clip.
            for (int i = 0; i < 7; ++i) a.Star(x0 + w * (0.15 + 0.14 * i), y0 + h * (0.3 + 0.35 * (i % 2)), 0.14, o.second);
            break;
        case Outfit::Pattern::Stripes:
            // Bands 0.15 high every 0.32, leaving gaps of 0.17. They overrun both sides by 0.1 so
            // that no end shows.
            for (double y = y0 + 0.1; y < y1; y += 0.32) a.Rect(x0 - 0.1, y, x1 + 0.1, y + 0.15, 0, o.second, 0);
            break;
        case Outfit::Pattern::Scales:
            // Rows go down from the top in steps of 0.22. Odd rows shift by 0.15, half the
            // spacing, so each scale hangs between two of its neighbours.
            for (int row = 0; row < 8; ++row)
                for (double x = x0 + (row % 2) * 0.15; x < x1 + 0.2; x += 0.3) {
                    // cairo_arc draws a line from the current point if there is one, so each scale
                    // starts a fresh path. From pi to 2 pi with y up, the arc is the lower half of
                    // the circle.
                    cairo_new_path(a.c());
                    cairo_arc(a.c(), x, y1 - row * 0.22, 0.15, kPi, 2 * kPi);
                    a.p().Stroke(o.second, 0.04);
                }
            break;
        case Outfit::Pattern::Rainbow: {
            const Color32 bands[] = {{255, 150, 170, 255}, {255, 200, 130, 255}, {255, 240, 150, 255},
                                     {170, 230, 170, 255}, {150, 200, 255, 255}, {200, 170, 250, 255}};
            // Bands run from the bottom up, each a sixth of the height plus 0.01, an overlap that
            // hides the seam with the next one.
            for (int i = 0; i < 6; ++i) a.Rect(x0 - 0.1, y0 + i * h / 6, x1 + 0.1, y0 + (i + 1) * h / 6 + 0.01, 0, bands[i], 0);
            break;
        }
        case Outfit::Pattern::Buttons:
            for (int i = 0; i < 4; ++i) a.Oval((x0 + x1) / 2, y0 + h * (0.2 + 0.2 * i), 0.07, 0.07, o.second, 0.02);
            break;
        case Outfit::Pattern::Flowers:
            for (int i = 0; i < 6; ++i) {
                const double fx = x0 + w * (0.2 + 0.3 * (i % 3)), fy = y0 + h * (0.3 + 0.4 * (i / 3));
                // 1.26 radians is about a fifth of a turn, which spaces five petals evenly. The
                // gold centre comes after them to cover where they meet.
                for (int k = 0; k < 5; ++k) a.Oval(fx + 0.08 * std::cos(k * 1.26), fy + 0.08 * std::sin(k * 1.26), 0.06, 0.06, o.second, 0);
                a.Oval(fx, fy, 0.04, 0.04, kGold, 0);
            }
            break;
        case Outfit::Pattern::Panel:
            // A panel 0.6 wide with three lights along its middle: 0.6 of the height lies halfway
            // between 0.45 and 0.75.
            a.Rect((x0 + x1) / 2 - 0.3, y0 + h * 0.45, (x0 + x1) / 2 + 0.3, y0 + h * 0.75, 0.06, o.second);
            for (int i = 0; i < 3; ++i) a.Oval((x0 + x1) / 2 - 0.15 + i * 0.15, y0 + h * 0.6, 0.04, 0.04, {255, 120, 200, 255}, 0);
            break;
        case Outfit::Pattern::None:
            break;
    }
    cairo_restore(a.c());
}

void Body(Art& a, const Outfit& o) {
    // Sizes are shares of the shared body, not of the picture, which PaintOutfit makes 0.1 larger.
    // That leaves y0 at 0.05, a margin that keeps outlines from being cut at the edge.
    const double w = t::kClothesBodyWidth, h = t::kClothesBodyHeight, cx = a.w() / 2, y0 = (a.h() - h) / 2;
    // The shoulder line, 0.71 up the body: 0.05 + 2.414 = 2.464. Garments end here and collars are
    // placed from it.
    const double top = y0 + h * 0.71;
    if (o.dress) {
        // A bodice and a wide skirt.
        a.Rect(cx - w * 0.3, y0 + h * 0.4, cx + w * 0.3, top, w * 0.12, o.main);
        // The skirt reaches up to 0.45 while the bodice starts at 0.4, so it covers the bodice's
        // lower edge and no gap opens between them.
        a.Poly({{cx - w * 0.3, y0 + h * 0.45}, {cx + w * 0.3, y0 + h * 0.45}, {cx + w * 0.46, y0 + h * 0.14}, {cx - w * 0.46, y0 + h * 0.14}}, o.main);
        // The dress's outline: the skirt, then the bodice up to its rounded top corners.
        const double r = w * 0.12, bodice = w * 0.3;
        // The box is as wide as the skirt, so the pattern's spacing is continuous over both
        // pieces; the path below trims it to their joint shape.
        Pattern(a, o, cx - w * 0.46, y0 + h * 0.14, cx + w * 0.46, top, [&] {
            cairo_t* c = a.c();
            cairo_new_path(c);
            cairo_move_to(c, cx - w * 0.46, y0 + h * 0.14);
            cairo_line_to(c, cx + w * 0.46, y0 + h * 0.14);
            cairo_line_to(c, cx + bodice, y0 + h * 0.45);
            // cairo_arc first draws a line from the current point to its start, which supplies the
            // bodice's side here and the top edge in the next call. The radius must equal the
            // bodice's corner radius above.
            cairo_arc(c, cx + bodice - r, top - r, r, 0, kPi / 2);
            cairo_arc(c, cx - bodice + r, top - r, r, kPi / 2, kPi);
            cairo_line_to(c, cx - bodice, y0 + h * 0.45);
            cairo_close_path(c);
        });
        // The hem is drawn after the pattern so that it covers the pattern's lower edge.
        a.Rect(cx - w * 0.47, y0 + h * 0.12, cx + w * 0.47, y0 + h * 0.17, 0.04, o.trim);
    } else {
        // Trousers and a shirt or coat.
        for (double side : {-1.0, 1.0})
            a.Rect(cx + side * w * 0.17 - w * 0.13, y0 + h * 0.1, cx + side * w * 0.17 + w * 0.13, y0 + h * 0.42, 0.12, o.second);
        // The shirt starts at 0.3 and the trousers end at 0.42, so it hides their tops.
        a.Rect(cx - w * 0.34, y0 + h * 0.3, cx + w * 0.34, top, w * 0.13, o.main);
        // Box and path repeat the shirt's rectangle and corner radius; change them together or the
        // pattern leaves the shirt.
        Pattern(a, o, cx - w * 0.34, y0 + h * 0.3, cx + w * 0.34, top,
                [&] { a.p().RoundedRectPath(cx - w * 0.34, y0 + h * 0.3, cx + w * 0.34, top, w * 0.13); });
        // Belt, then buckle, both after the pattern so they lie over it.
        a.Rect(cx - w * 0.35, y0 + h * 0.32, cx + w * 0.35, y0 + h * 0.38, 0.03, o.trim);
        a.Rect(cx - 0.12, y0 + h * 0.31, cx + 0.12, y0 + h * 0.39, 0.03, kGold, 0.02);
    }
    // Collars go on last, over garment and pattern alike.
    switch (o.collar) {
        case Outfit::Collar::Ermine:
            a.Rect(cx - w * 0.32, top - 0.22, cx + w * 0.32, top + 0.12, 0.15, kWhite);
            // Five spots 0.12 of the width apart, from -0.24 to +0.24, so they stay centred.
            for (int i = 0; i < 5; ++i) a.Oval(cx - w * 0.24 + i * w * 0.12, top - 0.05, 0.03, 0.05, {40, 40, 50, 255}, 0);
            break;
        case Outfit::Collar::Shells:
            // Two fans of five ovals, 0.35 to either side. Steps of 0.07 against a half width of
            // 0.09 make the ribs overlap.
            for (double side : {-1.0, 1.0})
                for (int k = -2; k <= 2; ++k) a.Oval(cx + side * 0.35 + k * 0.07, top - 0.2, 0.09, 0.24, o.second, 0.02);
            break;
        case Outfit::Collar::Scarf: {
            const Color32 c[] = {{255, 150, 170, 255}, {255, 230, 140, 255}, {150, 200, 255, 255}};
            // Bands 0.12 high in steps of 0.12 meet without a gap; the hanging end follows, so it
            // covers them.
            for (int i = 0; i < 3; ++i) a.Rect(cx - w * 0.3, top - 0.1 - i * 0.12, cx + w * 0.3, top + 0.02 - i * 0.12, 0.05, c[i], 0);
            a.Rect(cx + 0.2, top - 1.0, cx + 0.45, top - 0.1, 0.08, c[0]);
            break;
        }
        case Outfit::Collar::Ruff:
            // Centres are 0.279 apart and the ovals 0.28 wide, so the folds just touch.
            for (int i = 0; i < 7; ++i) a.Oval(cx - w * 0.27 + i * w * 0.09, top - 0.02, 0.14, 0.12, kWhite, 0.03);
            break;
        case Outfit::Collar::None:
            a.Oval(cx, top, w * 0.2, h * 0.05, o.trim);
            break;
    }
}

// Heights are shares of the picture. Its pivot is at 0.9, near the shoulder end, so Dress
// lengthens the sleeve downwards along the arm. The long sleeve stops at 0.35, leaving the lower
// arm bare.
void Sleeve(Art& a, const Outfit& o) {
    const double w = a.w(), h = a.h(), cx = w / 2;
    // Long sleeves for a suit, a puff for a dress.
    if (o.dress) a.Oval(cx, h * 0.82, w * 0.44, h * 0.13, o.main);
    else a.Rect(cx - w * 0.36, h * 0.35, cx + w * 0.36, h * 0.95, w * 0.3, o.main);
}

// ---- headwear, drawn over the hair, its pivot at the bottom centre ----

void Hat(Art& a, Outfit::Hat hat, const Outfit& o) {
    // Hats use fixed units from the picture's bottom edge. At 1.9 wide, anything beyond 0.95 from
    // cx is cut off. The shape comes from the hat argument, the colours from the outfit.
    const double w = a.w(), cx = w / 2;
    switch (hat) {
        case Outfit::Hat::Witch:
            a.Oval(cx, 0.22, w * 0.48, 0.16, o.main);
            a.Poly({{cx - 0.5, 0.25}, {cx + 0.5, 0.25}, {cx + 0.2, 1.1}, {cx + 0.55, 1.5}, {cx - 0.05, 1.25}}, o.main);
            // The band covers the seam where the cone meets the brim, and the buckle lies on the
            // band.
            a.Rect(cx - 0.48, 0.25, cx + 0.48, 0.45, 0.04, o.second);
            a.Rect(cx - 0.12, 0.27, cx + 0.12, 0.43, 0.02, kGold, 0.02);
            break;
        case Outfit::Hat::Crown:
            a.Poly({{cx - 0.6, 0.1}, {cx - 0.7, 0.8}, {cx - 0.35, 0.45}, {cx, 0.95}, {cx + 0.35, 0.45}, {cx + 0.7, 0.8}, {cx + 0.6, 0.1}}, kGold);
            // A dx of zero counts as false, so the middle jewel is blue and the outer two are red.
            for (double dx : {-0.3, 0.0, 0.3}) a.Oval(cx + dx, 0.28, 0.08, 0.08, dx ? Color32{220, 60, 90, 255} : Color32{80, 140, 240, 255}, 0.02);
            break;
        case Outfit::Hat::Tiara:
            cairo_new_path(a.c());
            // The circle's centre lies below the picture, so just a shallow arch shows, with its
            // top at 0.4. It is stroked twice, 0.14 wide in the edge colour and then 0.09 in gold,
            // which leaves a rim of 0.025 on both sides.
            cairo_arc(a.c(), cx, -0.2, 0.6, 0.25, kPi - 0.25);
            a.p().Stroke(Edge(kGold), 0.14);
            cairo_new_path(a.c());
            cairo_arc(a.c(), cx, -0.2, 0.6, 0.25, kPi - 0.25);
            a.p().Stroke(kGold, 0.09);
            a.Poly({{cx - 0.18, 0.3}, {cx, 0.75}, {cx + 0.18, 0.3}}, kGold, 0.03);
            a.Oval(cx, 0.42, 0.08, 0.08, {255, 120, 180, 255}, 0.02);
            break;
        case Outfit::Hat::RainHat:
            a.Oval(cx, 0.25, w * 0.48, 0.2, o.main);
            cairo_new_path(a.c());
            cairo_arc(a.c(), cx, 0.3, 0.5, 0, kPi);
            // Closes the half circle along its flat base, so the outline runs there as well.
            cairo_close_path(a.c());
            a.p().FillOutlined(o.main, Edge(o.main), t::kLine);
            break;
        case Outfit::Hat::SunHat:
            a.Oval(cx, 0.25, w * 0.48, 0.18, o.main);
            a.Oval(cx, 0.45, 0.45, 0.3, o.main);
            // The ribbon hides the join of crown and brim, and the flower goes over the ribbon.
            a.Rect(cx - 0.45, 0.3, cx + 0.45, 0.45, 0.05, o.second, 0);
            a.Oval(cx + 0.4, 0.4, 0.12, 0.12, {255, 140, 170, 255}, 0.02);
            break;
        case Outfit::Hat::Bandana:
            cairo_new_path(a.c());
            cairo_arc(a.c(), cx, 0.1, 0.6, 0, kPi);
            cairo_close_path(a.c());
            a.p().FillOutlined(o.main, Edge(o.main), t::kLine);
            for (int i = 0; i < 4; ++i) a.Oval(cx - 0.35 + i * 0.23, 0.35 + (i % 2) * 0.12, 0.05, 0.05, kWhite, 0);
            a.Poly({{cx + 0.5, 0.15}, {cx + 0.95, 0.35}, {cx + 0.85, -0.05}}, o.main);
            break;
        case Outfit::Hat::Tricorn:
            a.Poly({{cx - 0.85, 0.2}, {cx - 0.5, 0.75}, {cx, 0.9}, {cx + 0.5, 0.75}, {cx + 0.85, 0.2}, {cx, 0.35}}, {50, 40, 50, 255});
            a.Rect(cx - 0.85, 0.12, cx + 0.85, 0.26, 0.06, kGold, 0.02);
            a.Oval(cx, 0.55, 0.12, 0.11, kWhite, 0);
            a.Line(cx - 0.12, 0.38, cx + 0.12, 0.5, kWhite, 0.04);
            a.Line(cx + 0.12, 0.38, cx - 0.12, 0.5, kWhite, 0.04);
            break;
        case Outfit::Hat::Shell:
            // Ribs sink by 0.04 per step from the middle: centre 0.38 at k = 0, 0.26 at k = 3 or
            // -3, which rounds the fan's top.
            for (int k = -3; k <= 3; ++k) a.Oval(cx + k * 0.1, 0.38 - std::abs(k) * 0.04, 0.11, 0.34, o.second, 0.02);
            a.Oval(cx - 0.45, 0.15, 0.09, 0.09, kWhite, 0.02);
            a.Oval(cx + 0.45, 0.15, 0.09, 0.09, kWhite, 0.02);
            break;
        case Outfit::Hat::Antenna:
            cairo_new_path(a.c());
            cairo_arc(a.c(), cx, -0.1, 0.6, 0.3, kPi - 0.3);
            a.p().Stroke({170, 180, 210, 255}, 0.1);
            for (double side : {-1.0, 1.0}) {
                a.Line(cx + side * 0.3, 0.35, cx + side * 0.5, 1.1, {170, 180, 210, 255}, 0.06);
                a.Oval(cx + side * 0.5, 1.15, 0.12, 0.12, o.second, 0.03);
            }
            break;
        case Outfit::Hat::Horn:
        case Outfit::Hat::HornFlowers:
            a.Poly({{cx - 0.2, 0.15}, {cx, 1.25}, {cx + 0.2, 0.15}}, kGold, 0.04);
            // Each ring is 0.28 higher and 0.03 shorter at both ends than the last, with half
            // widths of 0.16, 0.13 and 0.1 following the narrowing horn.
            for (int i = 0; i < 3; ++i) a.Line(cx - 0.16 + i * 0.03, 0.35 + i * 0.28, cx + 0.16 - i * 0.03, 0.45 + i * 0.28, Edge(kGold), 0.03);
            if (hat == Outfit::Hat::HornFlowers)
                for (double dx : {-0.45, -0.25, 0.25, 0.45}) {
                    const Color32 c = dx < 0 ? Color32{255, 170, 210, 255} : Color32{190, 170, 255, 255};
                    for (int k = 0; k < 5; ++k) a.Oval(cx + dx + 0.07 * std::cos(k * 1.26), 0.2 + 0.07 * std::sin(k * 1.26), 0.06, 0.06, c, 0);
                }
            break;
        case Outfit::Hat::None:
            break;
    }
}

// ---- hand-held items, upright, the grip at the pivot ----

void Item(Art& a, hairsalon::Clothes::Type type) {
    // Must equal kItemGrip, which sets the pivot, or the handle would not pass through the hand.
    // Most handles start at g - 0.3 = 0.2, so a little shows below the fist.
    const double cx = a.w() / 2, g = 0.5;  // grip height
    switch (type) {
        case hairsalon::Clothes::Type::handYellow01:  // an umbrella
            a.Line(cx, g - 0.3, cx, 2.0, {120, 100, 90, 255}, 0.07);
            cairo_new_path(a.c());
            // Centre 1.9 plus radius 0.85 tops out at 2.75, inside the picture's 2.9.
            cairo_arc(a.c(), cx, 1.9, 0.85, 0, kPi);
            cairo_close_path(a.c());
            a.p().FillOutlined({255, 214, 60, 255}, Edge({255, 214, 60, 255}), t::kLine);
            for (double dx : {-0.3, 0.3}) a.Line(cx + dx, 1.9, cx + dx * 1.3, 2.7, Edge({255, 214, 60, 255}), 0.03);
            break;
        case hairsalon::Clothes::Type::handWitch01:  // a wand with a star
            a.Line(cx, g - 0.3, cx, 1.7, {70, 50, 80, 255}, 0.1);
            a.Star(cx, 1.85, 0.35, {255, 226, 100, 255}, 0.04);
            break;
        case hairsalon::Clothes::Type::handWitch02:  // a broom
            a.Line(cx, g - 0.35, cx, 1.9, {160, 110, 70, 255}, 0.1);
            a.Poly({{cx - 0.12, 1.8}, {cx + 0.12, 1.8}, {cx + 0.4, 2.7}, {cx - 0.4, 2.7}}, {230, 190, 100, 255});
            // Drawn last to cover the join between stick and bristles.
            a.Rect(cx - 0.15, 1.75, cx + 0.15, 1.9, 0.03, {150, 60, 180, 255}, 0.02);
            break;
        case hairsalon::Clothes::Type::handRoyal01:  // a sceptre
            a.Line(cx, g - 0.3, cx, 1.8, kGold, 0.12);
            a.Oval(cx, 1.95, 0.22, 0.22, {220, 60, 90, 255}, 0.04);
            a.Poly({{cx - 0.12, 2.1}, {cx, 2.35}, {cx + 0.12, 2.1}}, kGold, 0.03);
            break;
        case hairsalon::Clothes::Type::handPirate01:  // a cutlass
            a.Poly({{cx - 0.08, 0.75}, {cx + 0.08, 0.75}, {cx + 0.22, 2.2}, {cx - 0.05, 2.5}}, {220, 225, 235, 255}, 0.04);
            a.Rect(cx - 0.3, 0.65, cx + 0.3, 0.8, 0.05, kGold, 0.03);
            a.Line(cx, g - 0.3, cx, 0.65, {110, 70, 40, 255}, 0.12);
            break;
        case hairsalon::Clothes::Type::handPirate02:  // a spyglass
            a.Rect(cx - 0.11, g - 0.3, cx + 0.11, 1.3, 0.04, {150, 100, 60, 255}, 0.03);
            a.Rect(cx - 0.15, 1.25, cx + 0.15, 2.0, 0.04, kGold, 0.03);
            a.Rect(cx - 0.18, 1.95, cx + 0.18, 2.15, 0.04, Shade(kGold, 0.85f), 0.03);
            break;
        case hairsalon::Clothes::Type::handMermaid01:  // a trident
            a.Line(cx, g - 0.3, cx, 2.0, kGold, 0.1);
            a.Rect(cx - 0.4, 1.9, cx + 0.4, 2.02, 0.05, kGold, 0.02);
            for (double dx : {-0.36, 0.0, 0.36}) a.Poly({{cx + dx - 0.07, 2.0}, {cx + dx, 2.5}, {cx + dx + 0.07, 2.0}}, kGold, 0.02);
            break;
        case hairsalon::Clothes::Type::handAlien01:  // a ray gun
            a.Rect(cx - 0.12, g - 0.3, cx + 0.12, 0.9, 0.06, {150, 160, 200, 255});
            a.Rect(cx - 0.2, 0.85, cx + 0.2, 1.6, 0.15, {120, 255, 160, 255});
            // Rings shrink towards the muzzle: half widths 0.2, 0.16 and 0.12.
            for (int i = 0; i < 3; ++i) a.Oval(cx, 1.7 + i * 0.18, 0.2 - i * 0.04, 0.06, {255, 120, 210, 255}, 0.02);
            break;
        case hairsalon::Clothes::Type::handUnicorn01:  // a swirly lollipop
            a.Line(cx, g - 0.3, cx, 1.6, kWhite, 0.1);
            a.Oval(cx, 1.95, 0.45, 0.45, {255, 170, 220, 255});
            cairo_new_path(a.c());
            // A spiral of 60 points. At 0.28 radians a step it makes about 2.6 turns and ends at
            // radius 0.393, inside the 0.45 disc. The first cairo_line_to acts as a move, because
            // the path is empty.
            for (int i = 0; i < 60; ++i) {
                const double ang = i * 0.28, r = 0.4 * i / 60.0;
                cairo_line_to(a.c(), cx + r * std::cos(ang), 1.95 + r * std::sin(ang));
            }
            a.p().Stroke({170, 200, 255, 255}, 0.06);
            break;
        // A type with no drawing here leaves its picture blank, so a new held item needs a case of
        // its own.
        default:
            return;
    }
}

constexpr engine::Vec2 kHatSize{1.9f, 1.6f};
constexpr engine::Vec2 kItemSize{1.9f, 2.9f};
constexpr float kItemGrip = 0.5f;

}  // namespace

// Shared with the skeleton's skins, so painter and user derive the same name from the type.
std::string CostumeStem(const Outfit& outfit) { return "Clothes/" + std::string(hairsalon::Clothes::TypeName(outfit.type)); }

std::string ItemPicture(int clothesType) {
    return "Clothes/" + std::string(hairsalon::Clothes::TypeName(static_cast<hairsalon::Clothes::Type>(clothesType)));
}

void PaintOutfit(const Outfit& o, const std::string& stem) {
    // The body stands for the whole set because every outfit has one; a hat could not, since some
    // outfits go without.
    if (engine::Resources::Find<engine::Sprite>(stem + "/body")) return;
    Art body(t::kClothesBodyWidth + 0.1, t::kClothesBodyHeight + 0.1, {0.5f, 0.5f});
    Body(body, o);
    body.Keep(stem + "/body");
    // The width of 0.62 is not scaled later, while the length is the shared arm's, the value Dress
    // divides by.
    Art sleeve(0.62, t::kClothesArmLength, {0.5f, 0.9f});
    Sleeve(sleeve, o);
    sleeve.Keep(stem + "/sleeve");
    if (o.hat == Outfit::Hat::None) return;
    Art hat(kHatSize.x, kHatSize.y, {0.5f, 0.1f});
    Hat(hat, o.hat, o);
    hat.Keep(stem + "/hat");
}

void PaintClothes() {
    // The first item marks the whole job as done: items are painted after the costumes, so if it
    // exists the costumes do too.
    if (engine::Resources::Find<engine::Sprite>(ItemPicture(static_cast<int>(hairsalon::Clothes::Type::handYellow01)))) return;
    for (const Outfit& o : Outfits()) PaintOutfit(o, CostumeStem(o));
    for (int i = static_cast<int>(hairsalon::Clothes::Type::handYellow01); i < hairsalon::Clothes::TYPE_COUNT; ++i) {
        // The pivot is a share of the height: 0.5 / 2.9 is about 0.172, which puts the grip point
        // in the hand.
        Art item(kItemSize.x, kItemSize.y, {0.5f, kItemGrip / kItemSize.y});
        Item(item, static_cast<hairsalon::Clothes::Type>(i));
        item.Keep(ItemPicture(i));
    }
}

}  // namespace content

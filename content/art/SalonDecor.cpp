/*
 * Paints the salon's scenery in seven themes and keeps the finished sprites for reuse. DecorSprite
 * and PropSprite look in the shared Cache() first; on a miss they take a size, a pivot and a paint
 * function from PieceOf or ArtOf, run that function on a fresh Pic and store the result. Paint
 * functions work in world units with y up and draw back to front, so the order of their calls is
 * the layering. Room pieces are coloured by a theme number and a SalonPalette, while props bring
 * their own colours. ReleaseDecorExcept thins the cache when the theme changes, and the registered
 * reset empties it.
 */
#include "content/art/SalonDecor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

#include "content/art/Canvas.h"
#include "content/art/Painter.h"
#include "content/art/UnitPicture.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {
using engine::Color32;
constexpr double kPi = std::numbers::pi;
// Outline width in world units (about 5 pixels at 1080 lines).
constexpr double kLine = 0.05;

// The order is a contract: callers pass these values as plain ints, Wall uses them as an index
// into its table, and DecorSprite clamps to 0..6. The switches differ in what their default means:
// Floor and View treat it as Unicorn, Shelf and Lamp as Urban. A new theme therefore needs its own
// case in each of them, a wall painter and a wider clamp.
enum Theme { Urban, Witch, Royal, Pirate, Mermaid, Alien, Unicorn };

// The same 0.68 goes to UnitPicture in Pic's constructor, so change the two together.
Color32 Edge(Color32 c) { return Shade(c, 0.68f); }
Color32 WithAlpha(Color32 c, uint8_t a) { return {c.r, c.g, c.b, a}; }
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kGold{246, 196, 72, 255};
constexpr Color32 kWood{176, 116, 70, 255};

// A picture `w` x `h` world units painted in world units (origin bottom-left, y up).
class Pic : public UnitPicture {
public:
    Pic(double w, double h, float ppu) : UnitPicture(w, h, ppu, 0.68f, kLine) {}

    // Two mirrored curves run from the lower tip to the notch at cy + 0.45s and back. The control
    // points lie outside the shape: the heart itself reaches about 0.9s to each side, s below the
    // centre and 0.74s above it.
    void Heart(double cx, double cy, double s, Color32 fill) {
        cairo_new_path(c());
        cairo_move_to(c(), cx, cy - s);
        cairo_curve_to(c(), cx - s * 1.6, cy + s * 0.1, cx - s * 0.7, cy + s * 1.3, cx, cy + s * 0.45);
        cairo_curve_to(c(), cx + s * 0.7, cy + s * 1.3, cx + s * 1.6, cy + s * 0.1, cx, cy - s);
        cairo_close_path(c());
        p().Fill(fill);
    }
    // The crescent is a full disc with a second disc laid over it, not a cut-out. That second disc
    // reaches 1.3r to the right, beyond the moon's own edge, so `sky` has to match whatever lies
    // behind the moon.
    void Moon(double cx, double cy, double r, Color32 fill, Color32 sky) {
        Oval(cx, cy, r, r, fill, 0);
        Oval(cx + r * 0.45, cy + r * 0.25, r * 0.85, r * 0.85, sky, 0);
    }
    // A fluffy cloud of five puffs, `s` its half width.
    void Cloud(double cx, double cy, double s, Color32 fill) {
        const double puffs[5][3] = {{-0.6, 0, 0.38}, {-0.2, 0.22, 0.5}, {0.28, 0.18, 0.46}, {0.65, 0, 0.34}, {0, -0.08, 0.4}};
        // The darker, slightly larger puffs are laid down together before the coloured ones. With
        // both drawn puff by puff, dark rings would show inside the cloud; this way the outline is
        // left round the joined shape. At s = 0.45 the largest puff is 0.225 in radius over a dark
        // one of 0.255.
        for (auto& q : puffs) Oval(cx + q[0] * s, cy + q[1] * s, q[2] * s + kLine * 0.6, q[2] * s + kLine * 0.6, Edge(fill), 0);
        for (auto& q : puffs) Oval(cx + q[0] * s, cy + q[1] * s, q[2] * s, q[2] * s, fill, 0);
    }
    // A rainbow arc centred at (cx, cy) with outer radius r.
    void Rainbow(double cx, double cy, double r, double band) {
        const Color32 bands[] = {{255, 120, 140, 255}, {255, 180, 100, 255}, {255, 230, 110, 255},
                                 {140, 220, 140, 255}, {120, 190, 255, 255}, {190, 150, 240, 255}};
        for (int i = 0; i < 6; ++i) {
            cairo_new_path(c());
            // Each band is stroked along its middle, half a band in from its outer edge. With r =
            // 1.3 and band = 0.2 the middles run from 1.2 down to 0.2, so r must be more than 5.5
            // bands. The angles 0 to pi give the upper half because y points up.
            cairo_arc(c(), cx, cy, r - band * (i + 0.5), 0, kPi);
            // The extra 2 percent makes neighbouring bands overlap, which hides hairline gaps
            // between them.
            p().Stroke(bands[i], band * 1.02);
        }
    }
};

// ---- the wall: 19.2 x 10.8 units, centred on the view; the floor covers its bottom ----

void UrbanWall(Pic& a, const SalonPalette& k) {
    for (double x = 0.3; x < a.w(); x += 1.2) a.Rect(x, 0, x + 0.45, a.h(), 0, k.pattern, 0);
    // The rail begins at 2.9, a little above the 2.8 height of the floor picture.
    a.Rect(0, 2.9, a.w(), 3.15, 0.05, k.trim);
}

void WitchWall(Pic& a, const SalonPalette& k) {
    // Stone blocks in rows, a moon and stars painted on them.
    for (int row = 0; row < 9; ++row)
        for (double x = -(row % 2) * 0.8; x < a.w(); x += 1.6)
            a.Rect(x + 0.06, 2.9 + row * 0.9 + 0.06, x + 1.54, 2.9 + row * 0.9 + 0.84, 0.18, WithAlpha(k.pattern, 120), 0);
    // The sine scatters the stars without a random source, so a repaint gives the same sky.
    // Heights stay within 6.2 plus or minus 3.5, and the last star stands at x = 18.51 on a wall
    // 19.4 wide.
    for (int i = 0; i < 14; ++i) a.Star(0.7 + i * 1.37, 6.2 + std::sin(i * 2.1) * 3.5, 0.16, WithAlpha(k.accent, 200));
}

void RoyalWall(Pic& a, const SalonPalette& k) {
    for (double x = 0.6; x < a.w(); x += 1.6)
        for (double y = 3.6; y < a.h(); y += 1.6) {
            // Diamonds and dots share one 1.6 grid; the dot sits half a step right and up, in the
            // middle of four diamonds.
            a.Poly({{x, y - 0.35}, {x + 0.25, y}, {x, y + 0.35}, {x - 0.25, y}}, k.pattern, 0);
            a.Oval(x + 0.8, y + 0.8, 0.08, 0.08, k.pattern, 0);
        }
    // Heavy curtains at the sides, a gold rail along the top.
    for (double side : {0.0, 1.0}) {
        // `side` is used as a flag: 0 puts the curtain at the left edge, 1 at the right. On a wall
        // 19.4 wide the right one runs from 17.0 to 19.4. The gold tie below goes near whichever
        // edge faces the room, at 2.1 or 17.3.
        const double x0 = side ? a.w() - 2.4 : 0.0, x1 = x0 + 2.4;
        a.Rect(x0, 2.6, x1, a.h() + 0.2, 0.4, Shade(k.accent, 0.85f));
        for (double x = x0 + 0.4; x < x1; x += 0.55) a.Line(x, 3.0, x, a.h(), Shade(k.accent, 0.7f), 0.06);
        a.Oval(side ? x0 + 0.3 : x1 - 0.3, 4.3, 0.22, 0.5, kGold);
    }
    // Painted after the curtains so that it covers their rounded upper corners.
    a.Rect(0, a.h() - 0.35, a.w(), a.h() + 0.1, 0.1, kGold);
}

void PirateWall(Pic& a, const SalonPalette& k) {
    // Planks with nails, a rope along the rail.
    for (int i = 0; i * 0.9 < a.h(); ++i) {
        const double y = i * 0.9;
        // Planks run 0.1 past both sides, which pushes their rounded ends out of the picture and
        // makes them look continuous.
        a.Rect(-0.1, y + 0.03, a.w() + 0.1, y + 0.87, 0.12, i % 2 ? k.wallTop : k.wallBottom);
        // Nails shift by 1.7 from row to row and repeat every 5.1, three shifts, so the fourth row
        // lines up with the first and the spacing stays even across the wall.
        for (double x = 1.1 + (i % 3) * 1.7; x < a.w(); x += 5.1) a.Oval(x, y + 0.45, 0.06, 0.06, Shade(k.trim, 0.6f), 0);
    }
    cairo_new_path(a.c());
    for (double x = 0; x <= a.w(); x += 0.8) {
        // Each scallop starts with its own move, and ends at the height where the next one begins.
        // The whole rope is gathered in one path and stroked once after the loop.
        cairo_move_to(a.c(), x, 3.1);
        cairo_curve_to(a.c(), x + 0.2, 3.35, x + 0.6, 3.35, x + 0.8, 3.1);
    }
    a.p().Stroke({222, 190, 130, 255}, 0.14);
}

void MermaidWall(Pic& a, const SalonPalette& k) {
    // Fish scales in rows, light rays from above.
    for (int row = 0; row < 10; ++row)
        for (double x = (row % 2) * 0.45; x < a.w() + 0.5; x += 0.9) {
            // Rows are 0.75 apart and odd rows start half a scale, 0.45, to the right, so each
            // scale hangs between two of its neighbours. The loop runs 0.5 past the wall's width
            // to leave no gap at the right edge.
            const double y = 3.0 + row * 0.75;
            cairo_new_path(a.c());
            // From pi to two pi is the lower half of the circle here, since y points up. The new
            // path before it matters: cairo would otherwise join this arc to the previous one with
            // a straight line.
            cairo_arc(a.c(), x, y, 0.42, kPi, 2 * kPi);
            a.p().Stroke(WithAlpha(k.pattern, 150), 0.06);
        }
    for (int i = 0; i < 4; ++i) {
        const double x = 2.5 + i * 4.6;
        // Each ray widens from 1.2 at the top to 1.7 at the bottom and leans to the right. The
        // alpha of 40 lets the scales show through.
        a.Poly({{x, a.h()}, {x + 1.2, a.h()}, {x + 2.6, 3.0}, {x + 0.9, 3.0}}, WithAlpha(kWhite, 40), 0);
    }
}

void AlienWall(Pic& a, const SalonPalette& k) {
    // A space station's dome: the space view shows through the big window between
    // metal ribs; neon lines along the ribs.
    cairo_t* c = a.c();
    cairo_new_path(c);
    cairo_rectangle(c, 0, 0, a.w(), a.h());
    const double cx = a.w() / 2, cy = 3.0;
    // Keeps the arc apart from the rectangle; without it cairo would draw a line from the
    // rectangle's corner to the arc's start, and the dome's opening would be misshapen.
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, 9.0, 0, kPi);
    cairo_close_path(c);
    // With the even-odd rule the dome lies inside both shapes, counts twice and stays unpainted,
    // which leaves a transparent opening for the space view. The rule is part of cairo's drawing
    // state, so it is put back right after the fill to keep later shapes solid.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    a.p().FillOutlined(k.wallBottom, k.accent, 0.12);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    for (int i = 1; i < 6; ++i) {
        // Five ribs stand at 30, 60, 90, 120 and 150 degrees. Each runs from 2 to 9 units from the
        // dome's centre and is drawn twice: a broad metal bar, then a thin neon line on it.
        const double ang = i * kPi / 6;
        a.Line(cx + 2.0 * std::cos(ang), cy + 2.0 * std::sin(ang), cx + 9.0 * std::cos(ang), cy + 9.0 * std::sin(ang),
               Shade(k.wallBottom, 1.3f), 0.28);
        a.Line(cx + 2.0 * std::cos(ang), cy + 2.0 * std::sin(ang), cx + 9.0 * std::cos(ang), cy + 9.0 * std::sin(ang),
               k.accent, 0.06);
    }
    cairo_new_path(c);
    // Comes after the ribs to cover their outer ends. With radius 9 round (9.7, 3) the arc spans x
    // from 0.7 to 18.7 and would rise to 12, so the picture's upper edge at 10.9 cuts off its top.
    cairo_arc(c, cx, cy, 9.0, 0, kPi);
    a.p().Stroke(Shade(k.wallBottom, 1.3f), 0.4);
    for (double x = 0.8; x < a.w(); x += 2.4) a.Oval(x, 0.4 + 3.0 * 0.5, 0.12, 0.12, k.accent, 0);
}

void UnicornWall(Pic& a, const SalonPalette& k) {
    const Color32 stripes[] = {{255, 214, 224, 255}, {255, 236, 206, 255}, {255, 250, 210, 255},
                               {214, 244, 220, 255}, {210, 230, 255, 255}, {232, 216, 255, 255}};
    for (int i = 0; i * 1.1 < a.w(); ++i) a.Rect(i * 1.1, 0, i * 1.1 + 1.1, a.h(), 0, stripes[i % 6], 0);
    for (int i = 0; i < 16; ++i) {
        // The remainder folds the heights into the range from 4.2 up to 10: for i = 3, 8.1 leaves
        // 2.3 and the star or heart sits at 6.5.
        const double x = 0.6 + i * 1.2, y = 4.2 + std::fmod(i * 2.7, 5.8);
        if (i % 2) a.Heart(x, y, 0.16, WithAlpha(k.pattern, 190));
        else a.Star(x, y, 0.2, WithAlpha(kWhite, 230));
    }
}

void Wall(Pic& a, int theme, const SalonPalette& k) {
    // The alien dome paints only its frame: the space view shows through.
    if (theme != Alien) a.Gradient(0, 0, a.w(), a.h(), k.wallBottom, k.wallTop);
    using Paint = void (*)(Pic&, const SalonPalette&);
    // Indexed directly by theme, so the entries must stay in the order of the Theme enum. There is
    // no range check here; DecorSprite clamps the number before it calls.
    const Paint paint[] = {UrbanWall, WitchWall, RoyalWall, PirateWall, MermaidWall, AlienWall, UnicornWall};
    paint[theme](a, k);
}

// ---- the floor: 19.2 x 2.8 units ----

void Floor(Pic& a, int theme, const SalonPalette& k) {
    a.Gradient(0, 0, a.w(), a.h(), k.floorB, k.floorA);
    const double w = a.w(), h = a.h();
    switch (theme) {
        case Urban:  // checker tiles
            // Only the tiles with an odd i + j are painted; the gradient laid down above serves as
            // the other colour of the checker.
            for (int i = 0; i * 0.8 < w; ++i)
                for (int j = 0; j * 0.8 < h; ++j)
                    if ((i + j) % 2) a.Rect(i * 0.8, j * 0.8, i * 0.8 + 0.8, j * 0.8 + 0.8, 0, k.floorB, 0);
            break;
        case Witch:  // flagstones
            for (int j = 0; j < 3; ++j)
                for (double x = -(j % 2) * 0.7; x < w; x += 1.4)
                    a.Rect(x + 0.05, j * 0.95 + 0.05, x + 1.35, j * 0.95 + 0.9, 0.2, j % 2 ? k.floorA : k.floorB);
            break;
        case Royal:  // a red carpet with a gold border on marble
            // The three layers step inwards, 3.6, 3.9 and 4.15 from the sides, which leaves the
            // lower ones showing as borders. They begin at -0.2 so that their lower edges fall
            // outside the picture.
            a.Rect(3.6, -0.2, w - 3.6, h - 0.25, 0.2, k.floorB, 0);
            a.Rect(3.9, -0.2, w - 3.9, h - 0.55, 0.15, k.accent);
            a.Rect(4.15, -0.2, w - 4.15, h - 0.8, 0.1, Shade(k.accent, 0.85f), 0);
            break;
        case Pirate:  // deck planks
            // Each row is shifted by a third of a plank, 1.3 of 3.9, so joints line up again after
            // three rows. Starting at a negative x fills the gap this shift would leave on the
            // left.
            for (int j = 0; j * 0.7 < h; ++j)
                for (double x = -(j % 3) * 1.3; x < w; x += 3.9)
                    a.Rect(x, j * 0.7 + 0.03, x + 3.86, j * 0.7 + 0.67, 0.08, j % 2 ? k.floorA : k.floorB);
            break;
        case Mermaid:  // sand with starfish and pebbles
            for (int i = 0; i < 24; ++i) a.Oval(0.4 + i * 0.8, 0.3 + std::fmod(i * 0.77, 2.0), 0.08, 0.05, Shade(k.floorB, 0.9f), 0);
            for (double x : {1.4, 16.8, 11.9}) a.Star(x, 0.9, 0.35, {255, 140, 120, 255}, kLine);
            break;
        case Alien:  // a glowing grid
            for (double x = 0; x < w; x += 1.2) a.Line(x, 0, x + (x - w / 2) * 0.25, h, k.accent, 0.04);
            for (double y = 0.4; y < h; y += 0.7) a.Line(0, y, w, y, WithAlpha(k.accent, 160), 0.04);
            break;
        default:  // unicorn: a fluffy pink rug with hearts
            a.Rect(2.0, 0.2, w - 2.0, h - 0.3, 1.0, k.floorB);
            for (int i = 0; i < 9; ++i) a.Heart(3.2 + i * 1.6, 1.2 + (i % 2) * 0.4, 0.2, WithAlpha(kWhite, 200));
            break;
    }
    // Drawn after the theme's pattern so the darker strip along the back edge covers it, whatever
    // the pattern is.
    a.Rect(-0.1, h - 0.18, w + 0.1, h + 0.1, 0, Shade(k.floorA, 0.8f), 0);
}

// ---- the window: 3.2 x 3.6 units, the view behind glass ----

void View(Pic& a, int theme, const SalonPalette& k, double x0, double y0, double x1, double y1) {
    // The scenes below reach past the pane on purpose: hills are centred under its lower edge, and
    // clouds may cross its sides. The clip trims them. A cairo clip can only be narrowed, so the
    // save here and the restore at the end are what let Window draw its bars and sill afterwards.
    cairo_save(a.c());
    a.p().RoundedRectPath(x0, y0, x1, y1, theme == Mermaid ? 1.2 : 0.3);
    cairo_clip(a.c());
    const double w = x1 - x0, h = y1 - y0;
    a.Gradient(x0, y0, x1, y1, Shade(k.glass, 1.08f), k.glass);
    switch (theme) {
        case Urban:  // city skyline with lit windows
            for (int i = 0; i < 6; ++i) {
                // The remainder gives an uneven skyline that is the same on each repaint: for i =
                // 0 to 5 the factors are 0, 3, 2, 1, 0, 3, so the heights are 0.30, 0.66, 0.54,
                // 0.42, 0.30 and 0.66 of the pane.
                const double bx = x0 + i * w / 5.5 - 0.1, bh = h * (0.3 + 0.12 * ((i * 7) % 4));
                a.Rect(bx, y0 - 0.1, bx + w / 6, y0 + bh, 0.05, Shade({150, 160, 210, 255}, 0.9f + 0.05f * (i % 3)));
                // Windows stop 0.2 short of the roof, so the top row does not run over the
                // building's edge.
                for (double wy = y0 + 0.25; wy < y0 + bh - 0.2; wy += 0.35)
                    a.Rect(bx + 0.1, wy, bx + 0.22, wy + 0.16, 0.02, {255, 236, 150, 255}, 0);
            }
            a.Cloud(x0 + w * 0.7, y0 + h * 0.82, 0.45, kWhite);
            break;
        case Witch:  // a full moon over dark hills
            a.Oval(x0 + w * 0.65, y0 + h * 0.72, 0.5, 0.5, {255, 246, 190, 255}, 0);
            // Its centre lies half a unit below the pane, so only the cap shows, as a hill. It
            // follows the moon in order to stand in front of it.
            a.Oval(x0 + w * 0.3, y0 - 0.5, w * 0.7, h * 0.45, {60, 40, 80, 255}, 0);
            for (int i = 0; i < 6; ++i) a.Star(x0 + 0.3 + i * 0.5, y0 + h * (0.55 + 0.07 * (i % 3)), 0.08, kWhite);
            break;
        case Royal:  // a castle on a hill
            a.Oval(x0 + w / 2, y0 - 0.6, w * 0.8, h * 0.4, {140, 200, 120, 255}, 0);
            a.Rect(x0 + w * 0.3, y0 + h * 0.2, x0 + w * 0.7, y0 + h * 0.55, 0.03, {236, 226, 240, 255});
            for (double tx : {0.25, 0.62}) {
                a.Rect(x0 + w * tx, y0 + h * 0.2, x0 + w * (tx + 0.13), y0 + h * 0.7, 0.03, {236, 226, 240, 255});
                // The roof overhangs the tower by 0.02 of the pane's width on both sides, and its
                // tip at tx + 0.065 is the middle of the 0.13 wide tower.
                a.Poly({{x0 + w * (tx - 0.02), y0 + h * 0.7}, {x0 + w * (tx + 0.15), y0 + h * 0.7}, {x0 + w * (tx + 0.065), y0 + h * 0.86}},
                       {220, 80, 110, 255});
            }
            break;
        case Pirate:  // sea, an island with a palm, a gull
            a.Rect(x0 - 0.1, y0 - 0.1, x1 + 0.1, y0 + h * 0.42, 0, {70, 150, 210, 255}, 0);
            for (double wx = x0; wx < x1; wx += 0.6) {
                cairo_new_path(a.c());
                // Wave crests are lower half circles whose ends meet on the waterline at 0.42 of
                // the height. The island comes next and covers the waves at its place.
                cairo_arc(a.c(), wx + 0.3, y0 + h * 0.42, 0.3, kPi, 2 * kPi);
                a.p().Stroke(kWhite, 0.06);
            }
            a.Oval(x0 + w * 0.7, y0 + h * 0.42, 0.6, 0.22, {240, 210, 140, 255}, 0);
            a.Line(x0 + w * 0.72, y0 + h * 0.45, x0 + w * 0.78, y0 + h * 0.8, {140, 90, 50, 255}, 0.1);
            for (double ang : {0.3, 1.2, 2.0, 2.8}) a.Oval(x0 + w * 0.78 + 0.3 * std::cos(ang), y0 + h * 0.8 + 0.12 * std::sin(ang), 0.3, 0.1, {90, 180, 90, 255}, 0);
            a.Oval(x0 + w * 0.28, y0 + h * 0.8, 0.35, 0.35, {255, 236, 140, 255}, 0);
            break;
        case Mermaid:  // fish and weed under water
            for (int i = 0; i < 3; ++i) {
                const double fx = x0 + w * (0.25 + 0.28 * i), fy = y0 + h * (0.35 + 0.2 * (i % 2));
                const Color32 fc = i == 1 ? Color32{255, 170, 80, 255} : Color32{255, 120, 170, 255};
                // The tail is painted before the body, which hides where they join. Tail at plus x
                // and eye at minus x make the fish face left.
                a.Poly({{fx + 0.25, fy}, {fx + 0.45, fy + 0.18}, {fx + 0.45, fy - 0.18}}, fc, 0.03);
                a.Oval(fx, fy, 0.3, 0.18, fc, 0.03);
                a.Oval(fx - 0.15, fy + 0.04, 0.04, 0.04, {40, 40, 60, 255}, 0);
            }
            for (double wx = x0 + 0.3; wx < x1; wx += 0.8) a.Line(wx, y0, wx + 0.15, y0 + 0.8, {80, 180, 110, 255}, 0.14);
            break;
        case Alien:  // planets
            a.Oval(x0 + w * 0.3, y0 + h * 0.6, 0.55, 0.55, {255, 140, 200, 255}, 0);
            a.Oval(x0 + w * 0.75, y0 + h * 0.3, 0.3, 0.3, {140, 255, 160, 255}, 0);
            break;
        default:  // unicorn: a rainbow and clouds
            a.Rainbow(x0 + w / 2, y0 + h * 0.25, w * 0.55, 0.14);
            a.Cloud(x0 + w * 0.2, y0 + h * 0.28, 0.45, kWhite);
            a.Cloud(x0 + w * 0.8, y0 + h * 0.28, 0.45, kWhite);
            break;
    }
    cairo_restore(a.c());
}

void Window(Pic& a, int theme, const SalonPalette& k) {
    const double w = a.w(), h = a.h(), f = 0.22;
    // The porthole has its own round rim and bolts, and returns before the cross bars and sill
    // that the other frames share.
    if (theme == Mermaid) {  // a porthole
        a.Oval(w / 2, h / 2, w / 2 - 0.05, w / 2 - 0.05, k.trim, 0.08);
        // The pane is a square of side 2.76 centred in the 3.2 x 3.6 picture. View rounds it by
        // 1.2, so it is not quite a circle: its corners reach about 1.45 from the centre, still
        // inside the rim's 1.55. The bolts follow so that they lie on top of it.
        View(a, theme, k, f, h / 2 - (w / 2 - f), w - f, h / 2 + (w / 2 - f));
        for (int i = 0; i < 8; ++i)
            a.Oval(w / 2 + (w / 2 - 0.12) * std::cos(i * kPi / 4), h / 2 + (w / 2 - 0.12) * std::sin(i * kPi / 4), 0.06, 0.06, Shade(k.trim, 0.7f), 0);
        return;
    }
    a.Rect(0.05, 0.05, w - 0.05, h - 0.05, theme == Witch ? 0.7 : 0.35, k.trim, 0.08);
    // The view goes over the solid trim panel, and the bars and sill go over the view. Painting
    // the panel later would hide the scene.
    View(a, theme, k, f, f, w - f, h - f);
    if (theme != Alien) {
        a.Line(w / 2, f, w / 2, h - f, k.trim, 0.12);
        a.Line(f, h / 2, w - f, h / 2, k.trim, 0.12);
    }
    a.Rect(-0.05, 0, w + 0.05, 0.25, 0.08, Shade(k.trim, 0.9f));
}

// ---- the mirror frame: 4.6 x 5.8 units; the glass 3.6 x 4.4 in the lower part ----

void MirrorFrame(Pic& a, int theme, const SalonPalette& k) {
    // The glass is centred at 2.6, not at half the height, to leave room for a crest above.
    // PieceOf puts the pivot at 0.4 of 6.4, which is 2.56, close to this centre, so moving one
    // means moving the other.
    const double cx = a.w() / 2, cy = 2.6, rx = 1.95, ry = 2.35;
    const Color32 frame = theme == Royal ? kGold : k.trim;
    if (theme == Pirate) {  // a ship's porthole mirror with rivets
        // Uses rx for both radii, which makes a circle instead of the usual oval. The rivets sit
        // at rx + 0.13, in the middle of the part of the rim left showing.
        a.Oval(cx, cy, rx + 0.3, rx + 0.3, frame, 0.08);
        a.Oval(cx, cy, rx - 0.05, rx - 0.05, k.glass, 0.05);
        for (int i = 0; i < 12; ++i) a.Oval(cx + (rx + 0.13) * std::cos(i * kPi / 6), cy + (rx + 0.13) * std::sin(i * kPi / 6), 0.07, 0.07, Shade(frame, 0.6f), 0);
    } else if (theme == Alien) {  // a neon hexagon screen
        cairo_new_path(a.c());
        // The first line_to after a new path acts as a move_to. The extra pi/6 turns the hexagon
        // so that it has a corner at the top and one at the bottom.
        for (int i = 0; i < 6; ++i) cairo_line_to(a.c(), cx + (rx + 0.3) * std::cos(i * kPi / 3 + kPi / 6), cy + (ry + 0.1) * std::sin(i * kPi / 3 + kPi / 6));
        cairo_close_path(a.c());
        a.p().FillOutlined({120, 255, 200, 90}, k.accent, 0.18);
    } else {
        a.Oval(cx, cy, rx + 0.25, ry + 0.25, frame, 0.08);
        a.Oval(cx, cy, rx, ry, k.glass, 0.05);
    }
    a.Oval(cx - rx * 0.45, cy + ry * 0.35, rx * 0.16, ry * 0.3, WithAlpha(kWhite, 150), 0);
    // Crests build on this height, 2.6 + 2.35 + 0.2 = 5.15. The picture ends at 6.4, so a crest
    // has 1.25 units before it is cut off; the crown's middle point, at 6.25, uses most of that.
    const double top = cy + ry + 0.2;
    switch (theme) {
        case Witch:  // a crescent moon and a spider thread
            a.Moon(cx, top + 0.35, 0.45, {255, 236, 140, 255}, k.wallTop);
            break;
        case Royal:  // a crown on top, jewels round the frame
            a.Poly({{cx - 0.9, top - 0.1}, {cx - 1.0, top + 0.9}, {cx - 0.5, top + 0.45}, {cx, top + 1.1},
                    {cx + 0.5, top + 0.45}, {cx + 1.0, top + 0.9}, {cx + 0.9, top - 0.1}}, kGold, 0.07);
            // jx serves as a flag: the middle jewel, at 0, is blue and the outer two are red.
            for (double jx : {-0.5, 0.0, 0.5}) a.Oval(cx + jx, top + 0.2, 0.12, 0.12, jx ? Color32{220, 60, 90, 255} : Color32{80, 140, 240, 255}, 0.03);
            for (double ang : {0.0, kPi / 2, kPi, 3 * kPi / 2}) a.Oval(cx + (rx + 0.12) * std::cos(ang), cy + (ry + 0.12) * std::sin(ang), 0.12, 0.12, {220, 60, 90, 255}, 0.03);
            break;
        case Mermaid:  // a scallop shell crest and pearls
            // The cosine arches the seven ribs: the middle one is raised by 0.3, the outermost by
            // about 0.07.
            for (int i = 0; i < 7; ++i) a.Oval(cx + (i - 3) * 0.22, top + 0.3 + std::cos((i - 3) * 0.45) * 0.3, 0.18, 0.4, k.accent, 0.04);
            for (int i = 0; i < 16; ++i) a.Oval(cx + (rx + 0.12) * std::cos(i * kPi / 8), cy + (ry + 0.12) * std::sin(i * kPi / 8), 0.07, 0.07, kWhite, 0.02);
            break;
        case Unicorn:  // a golden horn and two little clouds on the frame's lower sides, inside the picture
            a.Poly({{cx - 0.28, top - 0.05}, {cx, top + 1.3}, {cx + 0.28, top - 0.05}}, kGold, 0.06);
            a.Cloud(cx - rx + 0.35, cy - ry + 0.2, 0.5, kWhite);
            a.Cloud(cx + rx - 0.35, cy - ry + 0.2, 0.5, kWhite);
            break;
        case Urban:  // a little bow
            a.Poly({{cx, top}, {cx - 0.55, top + 0.3}, {cx - 0.55, top - 0.3}}, k.accent, 0.04);
            a.Poly({{cx, top}, {cx + 0.55, top + 0.3}, {cx + 0.55, top - 0.3}}, k.accent, 0.04);
            a.Oval(cx, top, 0.14, 0.14, k.accent, 0.04);
            break;
        // Pirate and Alien end up here; their frames above are complete without a crest.
        default:
            break;
    }
}

// ---- the shelf: 3.8 x 2.6 units, a board with the theme's bottles and things ----

void Shelf(Pic& a, int theme, const SalonPalette& k) {
    const double w = a.w();
    a.Rect(0.1, 0.5, w - 0.1, 0.8, 0.08, k.trim);
    for (double bx : {0.5, w - 0.5}) a.Poly({{bx - 0.12, 0.5}, {bx + 0.12, 0.5}, {bx, 0.1}}, Shade(k.trim, 0.8f));
    const Color32 colors[4] = {k.accent, k.pattern, Shade(k.accent, 1.25f), {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        // Four places at x = 0.55, 1.40, 2.25 and 3.10, with y on the board's upper side. The
        // picture is 2.0 high, so whatever stands here has 1.2 units; the taller urban bottles
        // with their caps take 1.0.
        const double x = 0.55 + i * 0.85, y = 0.8;
        const Color32 c = colors[i];
        switch (theme) {
            case Witch:  // round potions with corks
                a.Oval(x, y + 0.35, 0.3, 0.3, c);
                a.Rect(x - 0.08, y + 0.6, x + 0.08, y + 0.85, 0.03, {180, 130, 80, 255});
                break;
            case Royal:  // jewels and a small crown
                if (i == 1) a.Poly({{x - 0.35, y}, {x - 0.38, y + 0.5}, {x - 0.15, y + 0.3}, {x, y + 0.6}, {x + 0.15, y + 0.3}, {x + 0.38, y + 0.5}, {x + 0.35, y}}, kGold);
                else a.Poly({{x - 0.25, y + 0.3}, {x, y}, {x + 0.25, y + 0.3}, {x + 0.12, y + 0.45}, {x - 0.12, y + 0.45}}, c);
                break;
            case Pirate:  // bottles and a spyglass
                if (i == 2) a.Rect(x - 0.4, y + 0.05, x + 0.4, y + 0.25, 0.08, kGold);
                else {
                    a.Rect(x - 0.18, y, x + 0.18, y + 0.55, 0.1, {120, 170, 110, 255});
                    a.Rect(x - 0.06, y + 0.5, x + 0.06, y + 0.8, 0.03, {120, 170, 110, 255});
                }
                break;
            case Mermaid:  // shells and pearls
                if (i % 2) a.Oval(x, y + 0.15, 0.15, 0.15, kWhite);
                else {
                    // Five overlapping ribs, 0.08 apart, make one shell.
                    for (int s = -2; s <= 2; ++s) a.Oval(x + s * 0.08, y + 0.25, 0.1, 0.28, c, 0.03);
                }
                break;
            case Alien:  // glowing orbs on stands
                a.Rect(x - 0.15, y, x + 0.15, y + 0.12, 0.04, {150, 160, 190, 255});
                a.Oval(x, y + 0.38, 0.25, 0.25, WithAlpha(c, 230), 0.03);
                break;
            case Unicorn:  // cupcakes
                a.Poly({{x - 0.25, y + 0.35}, {x - 0.18, y}, {x + 0.18, y}, {x + 0.25, y + 0.35}}, {255, 200, 150, 255});
                a.Oval(x, y + 0.45, 0.3, 0.18, c);
                a.Oval(x, y + 0.65, 0.06, 0.06, {240, 60, 90, 255}, 0);
                break;
            default:  // urban: shampoo bottles
                // Odd places get a bottle 0.2 taller. The same term appears three times, here and
                // in the cap, so that the cap stays on the bottle's top.
                a.Rect(x - 0.2, y, x + 0.2, y + 0.6 + (i % 2) * 0.2, 0.1, c);
                a.Rect(x - 0.08, y + 0.6 + (i % 2) * 0.2, x + 0.08, y + 0.8 + (i % 2) * 0.2, 0.03, Shade(c, 0.7f));
                break;
        }
    }
}

// ---- the lamp: 1.8 x 2.6 units hanging from the top ----

void Lamp(Pic& a, int theme, const SalonPalette& k) {
    const double cx = a.w() / 2, h = a.h();
    // Cord and glow come before the lamp, so the lamp covers the cord's lower end and the glow
    // stays behind it as a halo. The cord reaches the picture's top, where PieceOf puts the pivot,
    // so the lamp hangs from the point it is placed at.
    a.Line(cx, h, cx, 1.2, Shade(k.trim, 0.6f), 0.05);
    a.Oval(cx, 0.8, 0.85, 0.75, WithAlpha(k.accent, 60), 0);
    switch (theme) {
        case Witch:  // a lantern with a green flame
            a.Rect(cx - 0.35, 0.3, cx + 0.35, 1.2, 0.1, {60, 50, 70, 255});
            a.Rect(cx - 0.25, 0.4, cx + 0.25, 1.1, 0.06, {180, 255, 140, 255}, 0);
            a.Oval(cx, 0.7, 0.1, 0.2, {90, 220, 80, 255}, 0);
            break;
        case Royal:  // a chandelier
            a.Rect(cx - 0.8, 0.6, cx + 0.8, 0.75, 0.07, kGold);
            for (double dx : {-0.7, 0.0, 0.7}) {
                a.Rect(cx + dx - 0.07, 0.75, cx + dx + 0.07, 1.05, 0.02, kWhite);
                a.Oval(cx + dx, 1.15, 0.06, 0.1, {255, 200, 80, 255}, 0);
            }
            a.Oval(cx, 0.4, 0.12, 0.2, {200, 220, 255, 255}, 0.03);
            break;
        case Pirate:  // an oil lantern
            a.Rect(cx - 0.3, 0.35, cx + 0.3, 1.1, 0.15, {255, 220, 130, 255});
            a.Rect(cx - 0.38, 1.05, cx + 0.38, 1.2, 0.05, {90, 70, 50, 255});
            a.Rect(cx - 0.38, 0.25, cx + 0.38, 0.4, 0.05, {90, 70, 50, 255});
            break;
        case Mermaid:  // a jellyfish
            a.Poly({{cx - 0.6, 0.8}, {cx + 0.6, 0.8}, {cx + 0.6, 0.9}}, k.accent, 0);
            cairo_new_path(a.c());
            cairo_arc(a.c(), cx, 0.85, 0.6, 0, kPi);
            // Closing the half circle gives the bell its flat underside, from which the tentacles
            // then hang, spreading by a fifth on the way down.
            cairo_close_path(a.c());
            a.p().FillOutlined(WithAlpha(k.accent, 230), Edge(k.accent), kLine);
            for (double dx : {-0.4, -0.13, 0.13, 0.4}) a.Line(cx + dx, 0.85, cx + dx * 1.2, 0.15, k.accent, 0.06);
            break;
        case Alien:  // a flying saucer
            a.Oval(cx, 1.0, 0.35, 0.3, {170, 255, 220, 200});
            a.Oval(cx, 0.8, 0.85, 0.22, {170, 180, 210, 255});
            for (double dx : {-0.5, 0.0, 0.5}) a.Oval(cx + dx, 0.78, 0.07, 0.07, k.accent, 0);
            break;
        case Unicorn:  // a star lamp
            a.Star(cx, 0.75, 0.6, {255, 226, 120, 255}, kLine);
            break;
        default:  // urban: a cone shade
            a.Poly({{cx - 0.7, 0.5}, {cx + 0.7, 0.5}, {cx + 0.3, 1.25}, {cx - 0.3, 1.25}}, k.accent);
            a.Oval(cx, 0.45, 0.18, 0.1, {255, 250, 200, 255}, 0);
            break;
    }
}

// ---- props ----

void Cauldron(Pic& a) {
    const double cx = a.w() / 2;
    for (double dx : {-0.7, 0.7}) a.Line(cx + dx * 0.8, 0.1, cx + dx, 0.6, {60, 50, 60, 255}, 0.14);
    a.Oval(cx, 0.95, 1.1, 0.8, {120, 110, 140, 255});
    a.Oval(cx, 1.55, 1.0, 0.22, {120, 230, 90, 255});
    // Odd bubbles are larger and 0.35 higher. They reach 1.85 + 0.35 + 0.17 = 2.37 in a picture
    // 2.4 high, so there is next to no room to raise them.
    for (int i = 0; i < 4; ++i) a.Oval(cx - 0.6 + i * 0.4, 1.85 + (i % 2) * 0.35, 0.12 + (i % 2) * 0.05, 0.12 + (i % 2) * 0.05, {160, 250, 120, 255}, 0.03);
    a.Rect(cx - 1.2, 1.45, cx + 1.2, 1.65, 0.1, {140, 130, 160, 255});
}

void Bats(Pic& a) {
    // Each row holds x, y and a scale. The scale applies to offsets from the bat's centre but not
    // to the centre itself, so a bat can be resized without moving it.
    const double spots[3][3] = {{0.7, 0.7, 0.8}, {1.9, 1.0, 1.0}, {3.0, 0.5, 0.7}};
    for (auto& s : spots) {
        const double x = s[0], y = s[1], k = s[2];
        const Color32 bat{70, 50, 90, 255};
        a.Poly({{x, y}, {x - 0.35 * k, y + 0.25 * k}, {x - 0.7 * k, y + 0.1 * k}, {x - 0.55 * k, y - 0.05 * k},
                {x - 0.4 * k, y - 0.12 * k}, {x - 0.2 * k, y - 0.05 * k}}, bat, 0.03);
        a.Poly({{x, y}, {x + 0.35 * k, y + 0.25 * k}, {x + 0.7 * k, y + 0.1 * k}, {x + 0.55 * k, y - 0.05 * k},
                {x + 0.4 * k, y - 0.12 * k}, {x + 0.2 * k, y - 0.05 * k}}, bat, 0.03);
        // The body goes over the point where the two mirrored wings meet.
        a.Oval(x, y, 0.14 * k, 0.16 * k, bat, 0.03);
        for (double dx : {-0.05, 0.05}) a.Oval(x + dx * k, y + 0.03 * k, 0.025 * k, 0.025 * k, {255, 230, 120, 255}, 0);
    }
}

void Pumpkin(Pic& a) {
    const double cx = a.w() / 2;
    // The middle lobe is last in the list, which puts it in front of the two at the sides.
    for (double dx : {-0.45, 0.45, 0.0}) a.Oval(cx + dx, 0.6, 0.5, 0.55, {250, 150, 50, 255});
    a.Rect(cx - 0.08, 1.05, cx + 0.08, 1.35, 0.04, {90, 140, 60, 255});
    a.Poly({{cx - 0.35, 0.75}, {cx - 0.15, 0.75}, {cx - 0.25, 0.92}}, {90, 50, 30, 255}, 0);
    a.Poly({{cx + 0.35, 0.75}, {cx + 0.15, 0.75}, {cx + 0.25, 0.92}}, {90, 50, 30, 255}, 0);
    a.Poly({{cx - 0.3, 0.45}, {cx + 0.3, 0.45}, {cx, 0.3}}, {90, 50, 30, 255}, 0);
}

void ThroneBack(Pic& a) {
    const double w = a.w(), h = a.h(), cx = w / 2;
    const Color32 velvet{180, 40, 70, 255};
    a.Rect(0.25, 0.2, w - 0.25, h - 1.0, 0.9, kGold, 0.07);
    // The velvet is inset by 0.25 at the sides and 0.2 at top and bottom, and what remains of the
    // gold panel becomes the frame. The crown follows, so its base covers the panel's upper edge.
    a.Rect(0.5, 0.4, w - 0.5, h - 1.2, 0.75, velvet);
    a.Poly({{cx - 1.0, h - 1.1}, {cx - 1.1, h - 0.2}, {cx - 0.5, h - 0.6}, {cx, h - 0.05}, {cx + 0.5, h - 0.6},
            {cx + 1.1, h - 0.2}, {cx + 1.0, h - 1.1}}, kGold, 0.07);
    for (double dx : {-0.5, 0.0, 0.5}) a.Oval(cx + dx, h - 0.85, 0.11, 0.11, {80, 140, 240, 255}, 0.03);
    for (double px : {0.25, w - 0.25}) a.Oval(px, h - 1.0, 0.25, 0.25, kGold);
}

void Banner(Pic& a) {
    const double w = a.w(), h = a.h(), cx = w / 2;
    a.Rect(0.1, h - 0.25, w - 0.1, h - 0.05, 0.1, kGold);
    a.Poly({{0.35, h - 0.2}, {w - 0.35, h - 0.2}, {w - 0.35, 0.4}, {cx, 0.05}, {0.35, 0.4}}, {60, 90, 200, 255}, 0.06);
    a.Poly({{cx - 0.55, 1.2}, {cx - 0.6, 1.9}, {cx - 0.25, 1.55}, {cx, 2.05}, {cx + 0.25, 1.55}, {cx + 0.6, 1.9}, {cx + 0.55, 1.2}}, kGold, 0.05);
}

void Barrels(Pic& a) {
    // Takes the barrel's middle and its foot, so that the stack is three calls. A barrel is 1.5
    // high: the two below stand at 0.05, the third at 1.55 over their shared middle, (0.75 + 2.05)
    // / 2 = 1.4, and its top reaches 3.05 of the picture's 3.1.
    auto barrel = [&](double cx, double y0) {
        a.Rect(cx - 0.6, y0, cx + 0.6, y0 + 1.5, 0.35, kWood);
        for (double y : {0.25, 1.25}) a.Rect(cx - 0.62, y0 + y - 0.07, cx + 0.62, y0 + y + 0.07, 0.05, {110, 110, 120, 255}, 0.03);
        for (double dx : {-0.3, 0.0, 0.3}) a.Line(cx + dx, y0 + 0.1, cx + dx, y0 + 1.4, Shade(kWood, 0.75f), 0.03);
    };
    barrel(0.75, 0.05);
    barrel(2.05, 0.05);
    barrel(1.4, 1.55);
}

void ShipWheel(Pic& a) {
    const double cx = a.w() / 2, cy = a.h() / 2, r = 0.8;
    for (int i = 0; i < 8; ++i) {
        const double ang = i * kPi / 4;
        // Spokes run from the hub through the rim to the handles as single lines; the rim and hub
        // are painted later and cover the crossings.
        a.Line(cx, cy, cx + (r + 0.3) * std::cos(ang), cy + (r + 0.3) * std::sin(ang), Shade(kWood, 0.8f), 0.14);
        a.Oval(cx + (r + 0.32) * std::cos(ang), cy + (r + 0.32) * std::sin(ang), 0.1, 0.1, kWood, 0.03);
    }
    cairo_new_path(a.c());
    // The rim is the same circle stroked twice: 0.26 wide in the dark colour, then 0.16 in the
    // wood colour, which leaves a dark edge of 0.05 on each side.
    cairo_arc(a.c(), cx, cy, r, 0, 2 * kPi);
    a.p().Stroke(Shade(kWood, 0.6f), 0.26);
    cairo_new_path(a.c());
    cairo_arc(a.c(), cx, cy, r, 0, 2 * kPi);
    a.p().Stroke(kWood, 0.16);
    a.Oval(cx, cy, 0.22, 0.22, kGold, 0.04);
}

void Chest(Pic& a) {
    const double w = a.w();
    a.Rect(0.15, 0.05, w - 0.15, 0.9, 0.08, kWood);
    // The lid starts 0.05 below the top of the box so that no gap opens between them. The gold
    // bands then run over both, up to 1.28.
    a.Rect(0.15, 0.85, w - 0.15, 1.3, 0.35, Shade(kWood, 1.1f));
    for (double x : {0.5, w - 0.5}) a.Rect(x - 0.08, 0.05, x + 0.08, 1.28, 0.03, kGold, 0.03);
    a.Rect(w / 2 - 0.14, 0.65, w / 2 + 0.14, 0.95, 0.04, kGold, 0.03);
    for (int i = 0; i < 4; ++i) a.Oval(0.5 + i * 0.3, 1.35 + (i % 2) * 0.06, 0.13, 0.08, kGold, 0.02);
}

void Shells(Pic& a) {
    auto scallop = [&](double cx, double y, double s, Color32 c) {
        // Seven ribs side by side, each lower by 0.05s per step from the middle, form the fan.
        // Offsets and radii scale with s, so at s = 1.6 the ribs reach 0.8 to each side of cx. The
        // base painted afterwards hides their lower ends.
        for (int i = -3; i <= 3; ++i) a.Oval(cx + i * 0.12 * s, y + 0.48 * s - std::abs(i) * 0.05 * s, 0.14 * s, 0.42 * s, c, 0.03);
        a.Rect(cx - 0.18 * s, y, cx + 0.18 * s, y + 0.12 * s, 0.05, Shade(c, 0.9f), 0.03);
    };
    scallop(0.8, 0.05, 1.6, {255, 180, 200, 255});
    scallop(2.1, 0.05, 1.1, {255, 220, 160, 255});
    a.Star(2.9, 0.4, 0.35, {255, 130, 110, 255}, kLine);
    a.Oval(1.6, 0.18, 0.16, 0.16, kWhite);
}

void Bubbles(Pic& a) {
    for (int i = 0; i < 9; ++i) {
        // The sine makes the column sway by at most 0.45, and the radius cycles through 0.12, 0.16
        // and 0.20. The farthest a bubble can reach is therefore 0.7 + 0.45 + 0.20 = 1.35 in a
        // picture 1.4 wide.
        const double x = a.w() / 2 + std::sin(i * 1.7) * 0.45, y = 0.3 + i * 0.48, r = 0.12 + 0.04 * (i % 3);
        a.Oval(x, y, r, r, {200, 245, 255, 110}, 0);
        cairo_new_path(a.c());
        cairo_arc(a.c(), x, y, r, 0, 2 * kPi);
        a.p().Stroke({255, 255, 255, 230}, 0.035);
        a.Oval(x - r * 0.35, y + r * 0.35, r * 0.22, r * 0.22, kWhite, 0);
    }
}

void Coral(Pic& a) {
    const Color32 c{255, 120, 140, 255};
    const double cx = a.w() / 2;
    for (double ang : {-0.6, -0.2, 0.25, 0.65}) {
        // Angles are measured from straight up, hence the sine for x and the cosine for y;
        // negative ones lean left.
        const double x1 = cx + std::sin(ang) * 1.1, y1 = 0.2 + std::cos(ang) * 1.6;
        a.Line(cx, 0.15, x1, y1, Edge(c), 0.3);
        a.Line(cx, 0.15, x1, y1, c, 0.2);
        a.Oval(x1, y1, 0.13, 0.13, c, 0.03);
    }
    a.Oval(cx, 0.15, 0.5, 0.15, Shade(c, 0.8f));
}

void Robot(Pic& a) {
    const double cx = a.w() / 2;
    const Color32 metal{180, 190, 215, 255}, neon{120, 255, 150, 255};
    a.Rect(cx - 0.5, 0.05, cx - 0.2, 0.5, 0.1, metal);
    a.Rect(cx + 0.2, 0.05, cx + 0.5, 0.5, 0.1, metal);
    // Overlaps the legs by 0.05 and is painted after them, which hides their upper ends.
    a.Rect(cx - 0.7, 0.45, cx + 0.7, 1.5, 0.25, metal);
    a.Rect(cx - 0.35, 0.75, cx + 0.35, 1.15, 0.08, neon);
    a.Rect(cx - 0.6, 1.55, cx + 0.6, 2.35, 0.3, metal);
    for (double dx : {-0.25, 0.25}) a.Oval(cx + dx, 2.0, 0.13, 0.13, neon, 0.03);
    a.Line(cx, 2.35, cx, 2.7, metal, 0.06);
    a.Oval(cx, 2.75, 0.1, 0.1, {255, 120, 200, 255}, 0.03);
}

void Rocket(Pic& a) {
    const double cx = a.w() / 2;
    a.Poly({{cx - 0.45, 0.4}, {cx - 0.85, 0.05}, {cx - 0.45, 1.0}}, {255, 110, 160, 255});
    a.Poly({{cx + 0.45, 0.4}, {cx + 0.85, 0.05}, {cx + 0.45, 1.0}}, {255, 110, 160, 255});
    // The fins are already down, so the hull covers their inner edges. Its two sides are mirrored
    // curves that meet in the nose at 2.8; the picture ends at 2.9.
    cairo_new_path(a.c());
    cairo_move_to(a.c(), cx - 0.45, 0.25);
    cairo_curve_to(a.c(), cx - 0.55, 1.6, cx - 0.2, 2.4, cx, 2.8);
    cairo_curve_to(a.c(), cx + 0.2, 2.4, cx + 0.55, 1.6, cx + 0.45, 0.25);
    cairo_close_path(a.c());
    a.p().FillOutlined({235, 240, 255, 255}, Edge({235, 240, 255, 255}), kLine);
    a.Oval(cx, 1.55, 0.22, 0.22, {120, 200, 255, 255});
    a.Poly({{cx - 0.25, 0.25}, {cx + 0.25, 0.25}, {cx, -0.0}}, {255, 200, 80, 255}, 0);
}

// The space behind the alien salon, painted for its parent's scale (see StarfieldSize).
void Starfield(Pic& a) {
    const double w = a.w(), h = a.h();
    a.Gradient(0, 0, w, h, {40, 30, 110, 255}, {10, 10, 50, 255});
    // A fixed start value gives the same sky each time it is painted. The numbers are used in
    // sequence, so one more or one fewer rnd() call moves the stars that follow.
    uint32_t r = 12345;
    auto rnd = [&r] {
        // A linear congruential generator that relies on uint32_t wrapping round, which is well
        // defined for unsigned types. The low bits of such a generator repeat after few steps, so
        // the next line drops eight of them and divides the other 24 by 2^24, giving a value from
        // 0 up to but not including 1.
        r = r * 1664525u + 1013904223u;
        return (r >> 8) / 16777216.0;
    };
    for (int i = 0; i < 260; ++i) {
        // Star sizes fall between 0.06 and 0.18. One in nine becomes a pointed star, 29 of the
        // 260, and the others are dots with an alpha from 150 to 254, which fits in a byte.
        const double x = rnd() * w, y = rnd() * h, s = 0.06 + rnd() * 0.12;
        if (i % 9 == 0) a.Star(x, y, s * 2.4, {255, 250, 200, 255});
        else a.Oval(x, y, s, s, {255, 255, 255, static_cast<uint8_t>(150 + rnd() * 105)}, 0);
    }
    // Planets: a ringed one, a green one, a pink moon.
    const double y = h * 0.7;
    a.Oval(w * 0.2, y, 2.8, 2.8, {255, 170, 90, 255}, 0.15);
    a.Oval(w * 0.2 - 0.8, y + 0.7, 0.7, 0.5, {255, 200, 140, 255}, 0);
    cairo_save(a.c());
    cairo_translate(a.c(), w * 0.2, y);
    // Flattens the circle into a ring 4.6 by 1.38. The path is not part of what cairo restores, so
    // it survives the restore, and the stroke then runs with the normal scale. Stroking before the
    // restore would squash the line too, leaving it thin at the front and back.
    cairo_scale(a.c(), 1.0, 0.3);
    cairo_new_path(a.c());
    cairo_arc(a.c(), 0, 0, 4.6, 0, 2 * kPi);
    cairo_restore(a.c());
    a.p().Stroke({255, 230, 160, 230}, 0.4);
    a.Oval(w * 0.62, h * 0.82, 1.9, 1.9, {120, 230, 140, 255}, 0.15);
    a.Oval(w * 0.62 + 0.6, h * 0.82 - 0.4, 0.5, 0.4, {90, 190, 110, 255}, 0);
    a.Oval(w * 0.85, h * 0.55, 1.1, 1.1, {255, 140, 210, 255}, 0.15);
}

void RainbowProp(Pic& a) {
    // The outer radius is 1.3 in a picture 3.2 wide, so the arc tops out at 1.75 of 1.8. The two
    // clouds come afterwards and cover the cut ends of the bands.
    a.Rainbow(a.w() / 2, 0.45, a.w() / 2 - 0.3, 0.2);
    a.Cloud(0.6, 0.5, 0.55, kWhite);
    a.Cloud(a.w() - 0.6, 0.5, 0.55, kWhite);
}

void Clouds(Pic& a) {
    a.Cloud(1.0, 0.9, 0.8, kWhite);
    a.Cloud(2.5, 0.5, 0.6, {255, 240, 250, 255});
    a.Star(2.6, 1.5, 0.25, {255, 226, 120, 255}, 0.03);
}

void Cupcake(Pic& a) {
    const double cx = a.w() / 2;
    a.Poly({{cx - 0.6, 0.9}, {cx - 0.42, 0.05}, {cx + 0.42, 0.05}, {cx + 0.6, 0.9}}, {255, 200, 150, 255});
    // Each layer of icing is 0.32 higher and 0.18 narrower than the one below, 0.70, 0.52 and
    // 0.34, and overlaps it because it is painted later.
    for (int i = 0; i < 3; ++i) a.Oval(cx, 1.1 + i * 0.32, 0.7 - i * 0.18, 0.28, {255, 170, 210, 255});
    a.Oval(cx, 2.05, 0.15, 0.15, {240, 60, 90, 255});
    for (double dx : {-0.3, 0.1, 0.35}) a.Oval(cx + dx, 1.2 + dx * 0.3, 0.04, 0.08, {120, 200, 255, 255}, 0);
}

void Plant(Pic& a) {
    const double cx = a.w() / 2;
    for (double ang : {-0.8, -0.4, 0.0, 0.4, 0.8}) {
        cairo_save(a.c());
        cairo_translate(a.c(), cx, 1.0);
        // A leaf is an upright oval whose lower end sits on the moved origin, so turning the axes
        // swings it about its foot. The minus sign makes positive angles lean right. Save and
        // restore wrap each leaf; otherwise the moves and turns would add up.
        cairo_rotate(a.c(), -ang);
        a.Oval(0, 0.8, 0.28, 0.8, {110, 190, 120, 255});
        cairo_restore(a.c());
    }
    // The pot is painted last and reaches 1.1, above the leaves' common foot at 1.0, which hides
    // it.
    a.Poly({{cx - 0.6, 1.1}, {cx + 0.6, 1.1}, {cx + 0.45, 0.05}, {cx - 0.45, 0.05}}, {240, 150, 130, 255});
}

void Poster(Pic& a) {
    const double w = a.w(), h = a.h();
    a.Rect(0.05, 0.05, w - 0.05, h - 0.05, 0.1, {255, 255, 255, 255}, 0.06);
    a.Rect(0.22, 0.22, w - 0.22, h - 0.22, 0.06, {255, 200, 220, 255}, 0);
    // A pair of scissors and a comb: the salon's sign.
    const double cx = w / 2, cy = h / 2;
    for (double dx : {-0.28, 0.28}) a.Oval(cx + dx, cy - 0.45, 0.18, 0.18, {120, 140, 230, 255}, 0.05);
    a.Line(cx - 0.2, cy - 0.3, cx + 0.25, cy + 0.6, {150, 160, 190, 255}, 0.1);
    a.Line(cx + 0.2, cy - 0.3, cx - 0.25, cy + 0.6, {150, 160, 190, 255}, 0.1);
}

void Stool(Pic& a) {
    const double cx = a.w() / 2;
    for (double dx : {-0.45, 0.45}) a.Line(cx + dx * 0.6, 0.9, cx + dx, 0.05, {150, 150, 170, 255}, 0.1);
    a.Rect(cx - 0.65, 0.85, cx + 0.65, 1.1, 0.12, {120, 200, 230, 255});
    a.Rect(cx - 0.45, 1.1, cx + 0.35, 1.3, 0.04, {255, 190, 120, 255});
    a.Rect(cx - 0.35, 1.3, cx + 0.45, 1.48, 0.04, {200, 150, 240, 255});
}

// The paint functions centre themselves on w but mostly use fixed heights, so w and h have to be
// large enough for what they draw; what lies outside is cut off.
struct PropArt {
    double w, h;
    engine::Vec2 pivot;
    void (*paint)(Pic&);
};

// Props that stand have their pivot at the bottom middle, so they can be placed by their foot. The
// poster, bats, banner, wheel, clouds and starfield have it in the centre. A value outside the
// enum falls through to a 1 x 1 plant, so paint is not null.
PropArt ArtOf(SalonProp prop) {
    switch (prop) {
        // Wide and tall enough for the outer leaves' tips: they reach 1.4 to each side and 2.65 up.
        case SalonProp::Plant: return {3.0, 2.8, {0.5f, 0}, Plant};
        case SalonProp::Poster: return {1.6, 2.1, {0.5f, 0.5f}, Poster};
        case SalonProp::Stool: return {1.6, 1.6, {0.5f, 0}, Stool};
        case SalonProp::Cauldron: return {2.6, 2.4, {0.5f, 0}, Cauldron};
        case SalonProp::Bats: return {3.6, 1.6, {0.5f, 0.5f}, Bats};
        case SalonProp::Pumpkin: return {1.8, 1.5, {0.5f, 0}, Pumpkin};
        case SalonProp::ThroneBack: return {5.4, 5.6, {0.5f, 0}, ThroneBack};
        case SalonProp::Banner: return {1.8, 2.6, {0.5f, 0.5f}, Banner};
        case SalonProp::Barrels: return {2.8, 3.1, {0.5f, 0}, Barrels};
        case SalonProp::ShipWheel: return {2.4, 2.4, {0.5f, 0.5f}, ShipWheel};
        case SalonProp::Chest: return {1.9, 1.6, {0.5f, 0}, Chest};
        case SalonProp::Shells: return {3.4, 1.5, {0.5f, 0}, Shells};
        case SalonProp::Bubbles: return {1.4, 4.8, {0.5f, 0}, Bubbles};
        case SalonProp::Coral: return {2.0, 2.1, {0.5f, 0}, Coral};
        case SalonProp::Robot: return {1.8, 2.9, {0.5f, 0}, Robot};
        case SalonProp::Rocket: return {1.8, 2.9, {0.5f, 0}, Rocket};
        // The size comes from StarfieldSize so that the picture and callers who ask for its
        // measure agree.
        case SalonProp::Starfield: return {StarfieldSize().x, StarfieldSize().y, {0.5f, 0.5f}, Starfield};
        case SalonProp::Rainbow: return {3.2, 1.8, {0.5f, 0}, RainbowProp};
        case SalonProp::Clouds: return {3.4, 2.0, {0.5f, 0.5f}, Clouds};
        case SalonProp::Cupcake: return {1.6, 2.3, {0.5f, 0}, Cupcake};
    }
    return {1, 1, {0.5f, 0.5f}, Plant};
}

// Like PropArt, but these painters also take the theme and the palette.
struct Piece {
    double w, h;
    engine::Vec2 pivot;
    void (*paint)(Pic&, int, const SalonPalette&);
};

// The painters rely on these sizes for their fixed coordinates. The shelf's pivot, 0.25 of 2.0,
// lies at 0.5, which is the underside of its board, and the lamp's is at the top, where it hangs.
Piece PieceOf(DecorPiece piece) {
    switch (piece) {
        case DecorPiece::Wall: return {19.4, 10.9, {0.5f, 0.5f}, Wall};
        case DecorPiece::Floor: return {19.4, 2.8, {0.5f, 0}, Floor};
        case DecorPiece::Window: return {3.2, 3.6, {0.5f, 0.5f}, Window};
        case DecorPiece::MirrorFrame: return {4.6, 6.4, {0.5f, 0.4f}, MirrorFrame};
        case DecorPiece::Shelf: return {3.8, 2.0, {0.5f, 0.25f}, Shelf};
        case DecorPiece::Lamp: return {1.8, 2.6, {0.5f, 1}, Lamp};
    }
    return {1, 1, {0.5f, 0.5f}, Wall};
}

// Pictures by piece, theme and size; a revisit in the same theme only looks them up.
std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>>& Cache() {
    // Being local to the function, the map is created on first use, so it does not depend on the
    // order in which globals are set up.
    static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> cache;
    return cache;
}

// Registered while globals are initialised; the bool exists to make that call happen. Clearing
// drops the map's share of each sprite, and one still held elsewhere lives on until its last owner
// lets go.
const bool kResetRegistered = engine::ResetRegistry::Register("SalonDecor", [] { Cache().clear(); });

}  // namespace

// Drops the sprites, props included, that belong to other themes and that nobody outside the cache
// holds. One still on show is kept and goes in a later call, once it has been let go.
void ReleaseDecorExcept(int theme) {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the map is the sole owner, and 0 is an empty entry. erase returns the
        // next iterator, which is why the loop header does not advance: stepping on from an erased
        // entry is undefined. The count can be relied on only while no other thread copies these
        // pointers.
        if (std::get<1>(it->first) != theme && it->second.use_count() <= 1) it = cache.erase(it);
        else ++it;
    }
}

engine::Vec2 StarfieldSize() { return {50.3f, 27.0f}; }

// The palette is not part of the key, so the first one used for a piece, theme and scale decides
// the colours until the entry is dropped. A theme needs to keep one palette.
std::shared_ptr<engine::Sprite> DecorSprite(DecorPiece piece, int theme, const SalonPalette& palette, float ppu) {
    // The scale is stored in quarter steps: 100.0 and 100.2 both give 400 and share a picture,
    // 100.25 gives 401. The reference into the map stays valid while the picture is painted, since
    // std::map does not move its entries.
    auto& sprite = Cache()[{static_cast<int>(piece), theme, static_cast<int>(ppu * 4)}];
    if (sprite) return sprite;
    const Piece def = PieceOf(piece);
    Pic pic(def.w, def.h, ppu);
    // Theme 7 or higher is painted as Unicorn and a negative one as Urban, though the entry is
    // kept under the number that was passed.
    def.paint(pic, std::clamp(theme, 0, 6), palette);
    sprite = pic.Sprite(def.pivot);
    return sprite;
}

// The theme does not change how a prop looks. It is in the key so that ReleaseDecorExcept can drop
// props along with their salon, which means a prop shown in two themes is painted once for each.
std::shared_ptr<engine::Sprite> PropSprite(SalonProp prop, int theme, float ppu) {
    // Adding 100 keeps props apart from the room pieces in the shared map, whose values start at
    // 0; without it a prop and a piece with equal numbers would return each other's picture.
    auto& sprite = Cache()[{100 + static_cast<int>(prop), theme, static_cast<int>(ppu * 4)}];
    if (sprite) return sprite;
    const PropArt def = ArtOf(prop);
    Pic pic(def.w, def.h, ppu);
    def.paint(pic);
    sprite = pic.Sprite(def.pivot);
    return sprite;
}

}  // namespace content

/*
 * Draws wallpapers, stickers, album parts, frames and icons as layered vector shapes and returns
 * them as sprites. A public function makes a local UnitPicture of the wanted size, paints it back
 * to front and turns it into the sprite at the end, so the order of the drawing calls decides what
 * covers what. Square stickers and icons use a 1 by 1 picture with the pixel count as its scale,
 * which makes their coordinates fractions of the side. Random-looking patterns come from a hash of
 * the item's number, so no state passes from one call to the next.
 */
#include "content/art/PhotoArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art/Canvas.h"
#include "content/art/UnitPicture.h"
#include "content/characters/CharacterClothes.h"
#include "content/scenes/GameScenesTuning.h"
#include "engine/render/Sprite.h"

namespace content {

namespace {

using engine::Color32;
using engine::Vec2;
constexpr double kPi = std::numbers::pi;

// Outlines a shade darker than the fill, as every picture of the game has.
constexpr float kEdge = 0.72f;

// A fixed scatter: the same wallpaper on every run.
double Hash(int i, int salt) {
    // Unsigned arithmetic wraps by definition, so the mixing gives the same bits everywhere. A
    // different salt gives an unrelated value for the same i, which is how one item gets its own
    // x, y and size.
    uint64_t z = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(salt) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, and dividing by 2^53 keeps the result at 0 or above
    // and below 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

// Two mirrored curves run from the tip at cy - s to the notch at cy + 0.45 s. The lobes rise to
// about cy + 0.64 s and the heart is about 1.9 s wide, so (cx, cy) is not the middle of its
// height. An outline of 0 fills without an edge.
void Heart(UnitPicture& a, double cx, double cy, double s, Color32 fill, double outline = 0) {
    cairo_t* c = a.c();
    cairo_new_path(c);
    cairo_move_to(c, cx, cy - s);
    cairo_curve_to(c, cx - 1.6 * s, cy - 0.1 * s, cx - 0.9 * s, cy + 1.1 * s, cx, cy + 0.45 * s);
    cairo_curve_to(c, cx + 0.9 * s, cy + 1.1 * s, cx + 1.6 * s, cy - 0.1 * s, cx, cy - s);
    cairo_close_path(c);
    if (outline > 0) a.p().FillOutlined(fill, a.Edge(fill), outline);
    else a.p().Fill(fill);
}

// Spans cx - s to cx + s, and from cy - 0.4 s up to cy + 0.68 s. The middle puff is drawn over the
// side ones, and the base goes last without an outline to hide the edge lines that would otherwise
// cross the inside.
void Cloud(UnitPicture& a, double cx, double cy, double s, Color32 fill, double outline = 0) {
    a.Oval(cx - 0.55 * s, cy, 0.45 * s, 0.35 * s, fill, outline);
    a.Oval(cx + 0.5 * s, cy - 0.02 * s, 0.5 * s, 0.38 * s, fill, outline);
    a.Oval(cx, cy + 0.2 * s, 0.55 * s, 0.48 * s, fill, outline);
    a.Rect(cx - 0.9 * s, cy - 0.35 * s, cx + 0.95 * s, cy - 0.05 * s, 0.15 * s, fill, 0);
}

// Bold centred text, `size` units tall, baseline-centred at (cx, cy).
void Word(UnitPicture& a, const std::string& text, double cx, double cy, double size, Color32 fill, Color32 edge,
          double outline) {
    cairo_t* c = a.c();
    cairo_save(c);
    cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, size);
    cairo_text_extents_t ext;
    // The extents describe the inked box, not the advance. Taking off x_bearing as well as half
    // the width centres the visible letters across cx, even if the first glyph starts a little
    // right of the origin.
    cairo_text_extents(c, text.c_str(), &ext);
    // The picture runs y up; text is drawn in its own y-down frame.
    cairo_translate(c, cx - ext.width / 2 - ext.x_bearing, cy - (ext.height / 2 + ext.y_bearing));
    // This undoes the context's own flip, so the letters stand upright instead of mirrored.
    cairo_scale(c, 1, -1);
    cairo_new_path(c);
    cairo_move_to(c, 0, 0);
    cairo_text_path(c, text.c_str());
    // Cairo keeps path points in device space, so the letters stay where they are after the
    // restore, while the line width below is measured in the picture's own units.
    cairo_restore(c);
    cairo_set_source_rgba(c, edge.r / 255.0, edge.g / 255.0, edge.b / 255.0, edge.a / 255.0);
    // A stroke lies half on each side of the path and the later fill covers the inner half.
    // Doubling the width leaves `outline` visible outside: 0.018 is stroked 0.036 wide.
    cairo_set_line_width(c, outline * 2);
    // The preserving form keeps the path alive for the fill; a plain stroke would clear it and
    // leave the letters hollow.
    cairo_stroke_preserve(c);
    cairo_set_source_rgba(c, fill.r / 255.0, fill.g / 255.0, fill.b / 255.0, fill.a / 255.0);
    cairo_fill(c);
}

// Walks 2 * points corners, alternating between the two radii, with the first outer tip straight
// up. With 12 points the corners are 15 degrees apart. The outline is fixed at 0.05, for the white
// backing bursts too.
void Burst(UnitPicture& a, double cx, double cy, double outer, double inner, int points, Color32 fill) {
    cairo_new_path(a.c());
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer, t = kPi / 2 + i * kPi / points;
        cairo_line_to(a.c(), cx + r * std::cos(t), cy + r * std::sin(t));
    }
    cairo_close_path(a.c());
    a.p().FillOutlined(fill, a.Edge(fill), 0.05);
}

// ---- wallpapers: each a soft ground with one kind of pattern ----

void PaintWallpaper(UnitPicture& a, int index) {
    const double w = a.w(), h = a.h();
    // Expects an index already wrapped into range by WallpaperSprite; 7 and above fall to the
    // candy stripes.
    switch (index) {
        case 0:  // pink polka dots
            a.Gradient(0, 0, w, h, {255, 206, 226, 255}, {255, 232, 242, 255});
            // Odd rows shift by half the 0.9 spacing, giving a staggered pattern. The loops run a
            // unit past the far edges so that dots cut by the border still appear.
            for (int y = 0; y * 0.9 < h + 1; ++y)
                for (int x = 0; x * 0.9 < w + 1; ++x)
                    a.Oval(x * 0.9 + (y % 2) * 0.45, y * 0.9, 0.17, 0.17, {255, 255, 255, 235}, 0);
            break;
        case 1:  // starry night
            a.Gradient(0, 0, w, h, {58, 54, 128, 255}, {24, 26, 74, 255});
            // Salts 1 to 3 give x, y and size. Other patterns use their own salts, so their
            // scatters do not line up with this one.
            for (int i = 0; i < 70; ++i)
                a.Star(Hash(i, 1) * w, Hash(i, 2) * h, 0.06 + Hash(i, 3) * 0.16, {255, 236, 150, 255});
            a.Oval(w * 0.8, h * 0.78, 0.55, 0.55, {255, 246, 200, 255}, 0);
            // A dark disc set up and to the right covers part of the moon and leaves a crescent on
            // its lower left.
            a.Oval(w * 0.8 + 0.25, h * 0.78 + 0.15, 0.45, 0.45, {30, 30, 82, 255}, 0);
            break;
        case 2: {  // rainbow stripes
            const Color32 bands[] = {{255, 120, 130, 255}, {255, 180, 100, 255}, {255, 230, 110, 255},
                                     {140, 220, 140, 255}, {120, 190, 255, 255}, {180, 140, 240, 255}};
            const double band = h / 6;
            // Counts from the top down: band 0 runs from h - band to h, band 5 ends at 0.
            for (int i = 0; i < 6; ++i) a.Rect(0, h - (i + 1) * band, w, h - i * band, 0, bands[i], 0);
            break;
        }
        case 3:  // sky with clouds
            a.Gradient(0, 0, w, h, {200, 234, 255, 255}, {120, 190, 250, 255});
            // Cloud centres stay between 0.6 and h - 0.4, and the scale runs from 0.5 to just
            // under 1.
            for (int i = 0; i < 9; ++i)
                Cloud(a, Hash(i, 4) * w, 0.6 + Hash(i, 5) * (h - 1.0), 0.5 + Hash(i, 6) * 0.5, {255, 255, 255, 240});
            break;
        case 4:  // hearts
            a.Gradient(0, 0, w, h, {255, 240, 246, 255}, {255, 222, 236, 255});
            for (int y = 0; y * 1.1 < h + 1; ++y)
                for (int x = 0; x * 1.2 < w + 1; ++x)
                    Heart(a, x * 1.2 + (y % 2) * 0.6, y * 1.1, 0.22, y % 2 ? Color32{255, 120, 160, 255}
                                                                         : Color32{255, 170, 200, 255});
            break;
        case 5: {  // confetti
            a.Gradient(0, 0, w, h, {255, 252, 236, 255}, {255, 246, 214, 255});
            const Color32 colours[] = {{255, 110, 140, 255}, {110, 190, 255, 255}, {120, 210, 150, 255},
                                       {255, 200, 80, 255}, {190, 140, 240, 255}};
            for (int i = 0; i < 160; ++i) {
                // Half a turn of angles is enough, because a rectangle looks the same after
                // turning by pi.
                const double x = Hash(i, 7) * w, y = Hash(i, 8) * h, t = Hash(i, 9) * kPi;
                // Half length and half width, so a piece is 0.24 by 0.1. The corners are the
                // centre plus or minus l along (cos t, sin t) and d along (-sin t, cos t), listed
                // in order around the piece.
                const double l = 0.12, d = 0.05;
                a.Poly({{x - l * std::cos(t) - d * std::sin(t), y - l * std::sin(t) + d * std::cos(t)},
                        {x + l * std::cos(t) - d * std::sin(t), y + l * std::sin(t) + d * std::cos(t)},
                        {x + l * std::cos(t) + d * std::sin(t), y + l * std::sin(t) - d * std::cos(t)},
                        {x - l * std::cos(t) + d * std::sin(t), y - l * std::sin(t) - d * std::cos(t)}},
                       colours[i % 5], 0);
            }
            break;
        }
        case 6:  // under the sea
            a.Gradient(0, 0, w, h, {40, 120, 170, 255}, {110, 210, 230, 255});
            for (int i = 0; i < 45; ++i) {
                const double r = 0.05 + Hash(i, 10) * 0.18;
                a.Oval(Hash(i, 11) * w, Hash(i, 12) * h, r, r, {220, 250, 255, 120}, 0.02);
            }
            for (int i = 0; i < 7; ++i) {
                // Puts one plant in the middle of each seventh of the width. Both top corners
                // below use the same hash value, so the slant of the tip is constant and only the
                // height varies.
                const double x = (i + 0.5) * w / 7;
                a.Poly({{x - 0.25, 0}, {x + 0.25, 0}, {x + 0.1, 0.9 + Hash(i, 13)}, {x - 0.05, 1.1 + Hash(i, 13)}},
                       {90, 200, 150, 255});
            }
            break;
        default: {  // candy stripes
            a.Rect(0, 0, w, h, 0, {255, 250, 252, 255}, 0);
            // A stripe moves right by h on its way up, so one that starts at -h reaches the top at
            // x = 0. Starting at 0 would leave the upper left corner bare.
            for (double x = -h; x < w + h; x += 0.8)
                a.Poly({{x, 0}, {x + 0.35, 0}, {x + 0.35 + h, h}, {x + h, h}}, {255, 170, 200, 255}, 0);
            break;
        }
    }
}

// ---- stickers ----

void PaintObjectSticker(UnitPicture& a, int index) {
    // The middle of the 1 by 1 picture on both axes. In most cases below, a shape is laid down
    // larger in white and then smaller in colour, and the difference is the border.
    const double c = 0.5;
    const Color32 white{255, 255, 255, 255};
    // A white die-cut border first, as a real sticker has.
    switch (index) {
        case 0:  // star
            a.Star(c, c, 0.5, white, 0);
            a.Star(c, c, 0.42, {255, 206, 60, 255}, 0.03);
            a.Oval(c - 0.09, c + 0.04, 0.03, 0.045, {90, 60, 40, 255}, 0);
            a.Oval(c + 0.09, c + 0.04, 0.03, 0.045, {90, 60, 40, 255}, 0);
            break;
        case 1:  // heart
            // With its centre at 0.52 and size 0.34 the white heart reaches from 0.18 to about
            // 0.74.
            Heart(a, c, c + 0.02, 0.34, white);
            Heart(a, c, c + 0.02, 0.28, {255, 90, 130, 255}, 0.03);
            a.Oval(c - 0.12, c + 0.12, 0.06, 0.04, {255, 190, 210, 255}, 0);
            break;
        case 2:  // crown
            a.Poly({{0.08, 0.22}, {0.92, 0.22}, {0.95, 0.78}, {0.72, 0.5}, {0.5, 0.84}, {0.28, 0.5}, {0.05, 0.78}}, white, 0);
            a.Poly({{0.14, 0.27}, {0.86, 0.27}, {0.88, 0.68}, {0.71, 0.44}, {0.5, 0.74}, {0.29, 0.44}, {0.12, 0.68}},
                   {255, 200, 70, 255}, 0.03);
            for (double x : {0.3, 0.5, 0.7}) a.Oval(x, 0.33, 0.05, 0.05, {230, 70, 110, 255}, 0.015);
            break;
        case 3:  // flower
            a.Oval(c, c, 0.48, 0.48, white, 0);
            // Six petals sit 60 degrees apart on a circle of radius 0.24. They reach out to 0.4,
            // inside the white disc of 0.48, and the yellow centre drawn after them hides where
            // they crowd together.
            for (int i = 0; i < 6; ++i)
                a.Oval(c + 0.24 * std::cos(i * kPi / 3), c + 0.24 * std::sin(i * kPi / 3), 0.16, 0.16,
                       {250, 150, 200, 255}, 0.025);
            a.Oval(c, c, 0.14, 0.14, {255, 220, 90, 255}, 0.025);
            break;
        case 4: {  // rainbow: the upper half of its rings, on clouds
            // The clip keeps only what lies above y = 0.3, which turns full discs into arches.
            cairo_save(a.c());
            cairo_rectangle(a.c(), 0, 0.3, 1, 0.7);
            cairo_clip(a.c());
            a.Oval(c, 0.3, 0.49, 0.49, white, 0);
            const Color32 band[] = {{255, 110, 120, 255}, {255, 200, 90, 255}, {120, 210, 140, 255},
                                    {110, 170, 255, 255}};
            // Each smaller disc covers the middle of the one before, leaving rings 0.07 wide:
            // radii 0.42, 0.35, 0.28 and 0.21, then white at 0.14.
            for (int i = 0; i < 4; ++i) a.Oval(c, 0.3, 0.42 - i * 0.07, 0.42 - i * 0.07, band[i], 0);
            a.Oval(c, 0.3, 0.14, 0.14, white, 0);
            // The clip has to end here, since the clouds reach down to about 0.22 and would lose
            // their lower part.
            cairo_restore(a.c());
            Cloud(a, 0.2, 0.3, 0.2, white, 0.02);
            Cloud(a, 0.8, 0.3, 0.2, white, 0.02);
            break;
        }
        case 5:  // butterfly
            // All four white wings come before the coloured ones, so no border can cover a
            // neighbouring wing.
            a.Oval(0.3, 0.62, 0.25, 0.24, white, 0);
            a.Oval(0.7, 0.62, 0.25, 0.24, white, 0);
            a.Oval(0.32, 0.32, 0.2, 0.2, white, 0);
            a.Oval(0.68, 0.32, 0.2, 0.2, white, 0);
            a.Oval(0.3, 0.62, 0.2, 0.19, {170, 130, 250, 255}, 0.025);
            a.Oval(0.7, 0.62, 0.2, 0.19, {170, 130, 250, 255}, 0.025);
            a.Oval(0.32, 0.33, 0.15, 0.15, {120, 200, 250, 255}, 0.025);
            a.Oval(0.68, 0.33, 0.15, 0.15, {120, 200, 250, 255}, 0.025);
            a.Oval(c, c, 0.05, 0.3, {110, 80, 120, 255}, 0);
            break;
        case 6:  // cupcake
            a.Rect(0.12, 0.06, 0.88, 0.9, 0.3, white, 0);
            a.Poly({{0.22, 0.45}, {0.78, 0.45}, {0.68, 0.1}, {0.32, 0.1}}, {120, 190, 250, 255}, 0.03);
            // The icing's lower edge, near 0.41, dips below the cup's rim at 0.45, so no gap shows
            // between them.
            Cloud(a, c, 0.55, 0.34, {255, 190, 215, 255}, 0.03);
            a.Oval(c, 0.8, 0.07, 0.07, {240, 60, 90, 255}, 0.02);
            break;
        case 7:  // balloon
            a.Oval(c, 0.58, 0.36, 0.4, white, 0);
            a.Oval(c, 0.6, 0.3, 0.34, {255, 100, 120, 255}, 0.03);
            a.Oval(c - 0.1, 0.72, 0.06, 0.1, {255, 190, 200, 255}, 0);
            a.Line(c, 0.25, c + 0.05, 0.04, {120, 110, 130, 255}, 0.025);
            break;
        case 8:  // sun
            // Both bursts have 12 points and start at the same angle, so the white tips lie right
            // behind the orange ones.
            Burst(a, c, c, 0.5, 0.36, 12, white);
            Burst(a, c, c, 0.44, 0.32, 12, {255, 176, 60, 255});
            a.Oval(c, c, 0.26, 0.26, {255, 220, 90, 255}, 0.02);
            a.Oval(c - 0.08, c + 0.04, 0.025, 0.04, {120, 70, 40, 255}, 0);
            a.Oval(c + 0.08, c + 0.04, 0.025, 0.04, {120, 70, 40, 255}, 0);
            break;
        case 9:  // paw
            a.Oval(c, 0.34, 0.3, 0.26, white, 0);
            // The test lifts the two middle toes, 0.42 and 0.58, to 0.75 and leaves the outer two
            // at 0.64. The coloured loop below repeats it and must match, or the toes slip off
            // their borders.
            for (double x : {0.24, 0.42, 0.58, 0.76}) a.Oval(x, x > 0.3 && x < 0.7 ? 0.75 : 0.64, 0.12, 0.14, white, 0);
            a.Oval(c, 0.34, 0.24, 0.2, {250, 140, 170, 255}, 0.025);
            for (double x : {0.24, 0.42, 0.58, 0.76})
                a.Oval(x, x > 0.3 && x < 0.7 ? 0.75 : 0.64, 0.08, 0.1, {250, 140, 170, 255}, 0.02);
            break;
        case 10:  // music note
            a.Oval(0.35, 0.26, 0.22, 0.18, white, 0);
            a.Rect(0.42, 0.24, 0.62, 0.92, 0.05, white, 0);
            a.Oval(0.35, 0.26, 0.16, 0.12, {120, 110, 240, 255}, 0.025);
            a.Rect(0.47, 0.26, 0.55, 0.86, 0.02, {120, 110, 240, 255}, 0.02);
            a.Poly({{0.55, 0.86}, {0.82, 0.72}, {0.82, 0.6}, {0.55, 0.72}}, {120, 110, 240, 255}, 0.02);
            break;
        default:  // rocket
            a.Poly({{c, 0.98}, {0.75, 0.62}, {0.75, 0.22}, {0.25, 0.22}, {0.25, 0.62}}, white, 0);
            a.Poly({{c, 0.9}, {0.68, 0.6}, {0.68, 0.28}, {0.32, 0.28}, {0.32, 0.6}}, {235, 235, 250, 255}, 0.025);
            a.Oval(c, 0.55, 0.09, 0.09, {110, 190, 255, 255}, 0.02);
            a.Poly({{0.35, 0.28}, {0.65, 0.28}, {c, 0.04}}, {255, 160, 60, 255}, 0.02);
            break;
    }
}

// One row of the text sticker table: the word, the colour of the shape behind it, the colour of
// the letters and which shape to draw.
struct TextSticker {
    const char* word;
    Color32 ground, letters;
    int shape;  // 0 bubble, 1 burst, 2 heart, 3 cloud
};
// Extra rows beyond the count do not compile, but a count larger than the rows leaves a null word,
// which std::string cannot be built from. Change the two together.
constexpr TextSticker kTextStickers[kTextStickerCount] = {
    {"WOW!", {255, 220, 70, 255}, {230, 70, 100, 255}, 1},
    {"LOVE", {255, 150, 190, 255}, {255, 255, 255, 255}, 2},
    {"COOL", {110, 200, 255, 255}, {255, 255, 255, 255}, 0},
    {"YAY!", {170, 230, 120, 255}, {60, 120, 200, 255}, 1},
    {"HI!", {255, 255, 255, 255}, {250, 110, 150, 255}, 3},
    {"SUPER", {190, 150, 250, 255}, {255, 230, 90, 255}, 0},
};

void PaintTextSticker(UnitPicture& a, int index) {
    // There is no range check here; TextStickerSprite clamps the index first.
    const TextSticker& t = kTextStickers[index];
    const Color32 white{255, 255, 255, 255};
    switch (t.shape) {
        case 1:
            Burst(a, 0.5, 0.5, 0.5, 0.38, 14, white);
            Burst(a, 0.5, 0.5, 0.44, 0.33, 14, t.ground);
            break;
        case 2:
            Heart(a, 0.5, 0.52, 0.36, white);
            Heart(a, 0.5, 0.52, 0.3, t.ground, 0.03);
            break;
        case 3:
            // The backing is pink here because the one cloud sticker, HI!, has a white ground, and
            // a white border would not show against it.
            Cloud(a, 0.5, 0.45, 0.44, {250, 150, 190, 255}, 0);
            Cloud(a, 0.5, 0.45, 0.38, t.ground, 0.02);
            break;
        default:
            // The tail goes first so that the bubble, which starts at y = 0.2, covers its upper
            // end and the two join up.
            a.Poly({{0.2, 0.22}, {0.12, 0.04}, {0.38, 0.2}}, white, 0);
            a.Rect(0.02, 0.2, 0.98, 0.8, 0.2, white, 0);
            a.Rect(0.07, 0.25, 0.93, 0.75, 0.16, t.ground, 0.025);
            break;
    }
    const std::string word = t.word;
    // The exclamation mark counts as a letter: WOW! has four and gets 0.26, SUPER has five and
    // shrinks to 0.2 to fit its bubble.
    const double size = word.size() > 4 ? 0.2 : 0.26;
    Word(a, word, 0.5, t.shape == 3 ? 0.45 : 0.5, size, t.letters, Shade(t.letters, 0.55f), 0.018);
}

// ---- album ----

constexpr Color32 kAlbumCovers[7] = {{120, 140, 190, 255}, {130, 90, 170, 255}, {200, 60, 80, 255},
                                     {150, 100, 60, 255},  {60, 170, 170, 255}, {50, 60, 130, 255},
                                     {240, 150, 200, 255}};

}  // namespace

std::shared_ptr<engine::Sprite> WallpaperSprite(int index, Vec2 size, float ppu) {
    UnitPicture a(size.x, size.y, ppu, kEdge, 0.03);
    // The double remainder also wraps negative numbers, where C++ gives a negative result: -1
    // becomes the last wallpaper, and kWallpaperCount becomes 0.
    PaintWallpaper(a, ((index % kWallpaperCount) + kWallpaperCount) % kWallpaperCount);
    return a.Sprite();
}

// A rail with a round knob near each end. The knobs are placed from the ends rather than by
// proportion, so they keep their size and inset at any width.
std::shared_ptr<engine::Sprite> BackdropRailSprite(float width, float ppu) {
    UnitPicture a(width, 0.5, ppu, kEdge, 0.03);
    a.Rect(0.05, 0.12, width - 0.05, 0.38, 0.12, {120, 96, 150, 255});
    a.Oval(0.22, 0.25, 0.18, 0.18, {250, 200, 90, 255});
    a.Oval(width - 0.22, 0.25, 0.18, 0.18, {250, 200, 90, 255});
    return a.Sprite({0.5f, 0.5f});
}

// A sticker index out of range gives the first or last sticker, unlike wallpapers, which wrap
// around.
std::shared_ptr<engine::Sprite> ObjectStickerSprite(int index, int pixels) {
    UnitPicture a(1, 1, static_cast<float>(pixels), kEdge, 0.03);
    PaintObjectSticker(a, std::clamp(index, 0, kObjectStickerCount - 1));
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> TextStickerSprite(int index, int pixels) {
    UnitPicture a(1, 1, static_cast<float>(pixels), kEdge, 0.03);
    PaintTextSticker(a, std::clamp(index, 0, kTextStickerCount - 1));
    return a.Sprite();
}

// Clamps just as TextStickerSprite does, so word and picture agree for the same index. Exclamation
// marks are dropped: "WOW!" gives "WOW".
std::string TextStickerWord(int index) {
    std::string w = kTextStickers[std::clamp(index, 0, kTextStickerCount - 1)].word;
    std::erase(w, '!');
    return w;
}

std::shared_ptr<engine::Sprite> LockSprite(int pixels) {
    UnitPicture a(1, 1, static_cast<float>(pixels), kEdge, 0.04);
    a.Oval(0.5, 0.5, 0.48, 0.48, {70, 60, 90, 150}, 0);
    // Without a fresh path, cairo_arc would draw a line from any current point to the start of the
    // arc.
    cairo_new_path(a.c());
    // From 0 to pi is the upper half circle with y up. Its ends at 0.55 lie just under the top of
    // the body at 0.56, which is painted afterwards and hides the round caps.
    cairo_arc(a.c(), 0.5, 0.55, 0.16, 0, kPi);
    a.p().Stroke({250, 210, 90, 255}, 0.08);
    a.Rect(0.28, 0.22, 0.72, 0.56, 0.06, {250, 210, 90, 255});
    a.Oval(0.5, 0.4, 0.05, 0.06, {120, 90, 40, 255}, 0);
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> AlbumSpreadSprite(int theme, Vec2 size, float ppu) {
    // The limit of 6 matches the seven covers; a new theme needs a new colour and a higher limit,
    // here and in PageCoverSprite.
    const Color32 cover = kAlbumCovers[std::clamp(theme, 0, 6)];
    UnitPicture a(size.x, size.y, ppu, kEdge, 0.05);
    const double w = size.x, h = size.y;
    a.Rect(0.02, 0.02, w - 0.02, h - 0.02, 0.35, cover);
    // Two sheets of paper and the spine between them.
    a.Rect(0.28, 0.24, w / 2 - 0.04, h - 0.24, 0.18, {255, 251, 242, 255}, 0.03);
    a.Rect(w / 2 + 0.04, 0.24, w - 0.28, h - 0.24, 0.18, {255, 251, 242, 255}, 0.03);
    // Painted after the sheets: it is 0.16 wide and covers the 0.08 gap between them along with
    // their inner edges.
    a.Rect(w / 2 - 0.08, 0.1, w / 2 + 0.08, h - 0.1, 0.06, Shade(cover, 0.8f));
    // A few theme-coloured dots on the paper's edge.
    for (int i = 0; i < 10; ++i) {
        // Spreads ten positions evenly from 0.6 to w - 0.6.
        const double x = 0.6 + i * (w - 1.2) / 9;
        // Leaves out dots too near the spine. At w = 6 the step is 0.53, so dots 4 and 5 fall at
        // 2.73 and 3.27, both within 0.3 of the middle, and eight remain per edge.
        if (std::fabs(x - w / 2) < 0.3) continue;
        a.Oval(x, 0.42, 0.07, 0.07, Shade(cover, 1.25f), 0);
        a.Oval(x, h - 0.42, 0.07, 0.07, Shade(cover, 1.25f), 0);
    }
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> SlotMatSprite(Vec2 size, float ppu) {
    UnitPicture a(size.x, size.y, ppu, kEdge, 0.03);
    const double w = size.x, h = size.y;
    // It reaches further right and lower than the mat drawn over it, so only a strip on those two
    // sides shows.
    a.Rect(0.04, 0.02, w, h - 0.04, 0.08, {0, 0, 0, 40}, 0);  // the mat's shadow
    a.Rect(0.02, 0.04, w - 0.04, h - 0.02, 0.08, {244, 236, 222, 255});
    // A faint picture outline where a photo goes.
    a.Rect(0.16, 0.18, w - 0.18, h - 0.16, 0.04, {228, 218, 204, 255}, 0);
    // Photo corners.
    const Color32 corner{190, 150, 120, 255};
    // The mat is not centred in its picture, so the corner offsets differ from side to side; each
    // corner sits 0.08 in from the mat's own edges. Moving the mat means moving these too.
    a.Poly({{0.1, 0.12}, {0.5, 0.12}, {0.1, 0.5}}, corner, 0);
    a.Poly({{w - 0.12, 0.12}, {w - 0.52, 0.12}, {w - 0.12, 0.5}}, corner, 0);
    a.Poly({{0.1, h - 0.1}, {0.5, h - 0.1}, {0.1, h - 0.48}}, corner, 0);
    a.Poly({{w - 0.12, h - 0.1}, {w - 0.52, h - 0.1}, {w - 0.12, h - 0.48}}, corner, 0);
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> SlotGlowSprite(Vec2 size, float ppu) {
    UnitPicture a(size.x, size.y, ppu, kEdge, 0);
    // Six translucent layers, each 0.05 further in, add up towards the middle. Their alphas run
    // from 30 to 120, so the rim is about 12 per cent covered and the centre about 89.
    for (int i = 0; i < 6; ++i) {
        const double m = 0.02 + i * 0.05;
        a.Rect(m, m, size.x - m, size.y - m, 0.3, {255, 250, 210, static_cast<uint8_t>(30 + i * 18)}, 0);
    }
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> PageCoverSprite(int theme, Vec2 size, float ppu) {
    const Color32 cover = kAlbumCovers[std::clamp(theme, 0, 6)];
    UnitPicture a(size.x, size.y, ppu, kEdge, 0.06);
    a.Rect(0.02, 0.02, size.x - 0.02, size.y - 0.02, 0.35, cover);
    a.Rect(0.35, 0.35, size.x - 0.35, size.y - 0.35, 0.25, Shade(cover, 1.15f), 0.04);
    // The theme's landscape colour as a big round seal with a lock on it.
    const double cx = size.x / 2, cy = size.y / 2;
    // The seal and lock have fixed sizes in units, so a page needs to be more than 2.5 units each
    // way to hold them. The theme is clamped again as it indexes a second table.
    a.Oval(cx, cy, 1.25, 1.25, scenes_tuning::kThemeColors[std::clamp(theme, 0, 6)]);
    cairo_new_path(a.c());
    cairo_arc(a.c(), cx, cy + 0.1, 0.42, 0, kPi);
    a.p().Stroke({250, 210, 90, 255}, 0.2);
    // The body reaches up to cy + 0.15, above the shackle's ends at cy + 0.1, so it has to be
    // drawn after the stroke.
    a.Rect(cx - 0.62, cy - 0.75, cx + 0.62, cy + 0.15, 0.15, {250, 210, 90, 255});
    a.Oval(cx, cy - 0.3, 0.13, 0.16, {120, 90, 40, 255}, 0);
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> PhotoFrameSprite(Vec2 size, float ppu) {
    UnitPicture a(size.x, size.y, ppu, kEdge, 0.03);
    a.Rect(0.06, 0.0, size.x, size.y - 0.06, 0.06, {0, 0, 0, 50}, 0);
    // The sheet is solid white with no opening, so a photo must be shown in front of this sprite.
    a.Rect(0.02, 0.04, size.x - 0.04, size.y - 0.02, 0.06, {255, 255, 255, 255});
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> WallFrameSprite(Vec2 size, float ppu) {
    UnitPicture a(size.x, size.y, ppu, kEdge, 0.03);
    a.Rect(0.02, 0.02, size.x - 0.02, size.y - 0.02, 0.06, {186, 132, 84, 255});
    // The inner panel is filled too, leaving a wooden border about 0.08 wide around it.
    a.Rect(0.1, 0.1, size.x - 0.1, size.y - 0.1, 0.04, {150, 100, 60, 255}, 0);
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> WallPlaceholderSprite(int place, Vec2 size, float ppu) {
    UnitPicture a(size.x, size.y, ppu, kEdge, 0.02);
    const Color32 skies[3] = {{210, 236, 255, 255}, {255, 232, 240, 255}, {236, 250, 226, 255}};
    a.Rect(0, 0, size.x, size.y, 0, skies[place % 3], 0);
    // Sky colour and motif use the same remainder, so they stay paired: places 0, 3 and 6 all show
    // the sun and cloud.
    switch (place % 3) {
        case 0:
            a.Oval(size.x * 0.7, size.y * 0.65, 0.14, 0.14, {255, 210, 90, 255});
            Cloud(a, size.x * 0.35, size.y * 0.45, 0.25, {255, 255, 255, 255}, 0.02);
            break;
        case 1: Heart(a, size.x / 2, size.y / 2, 0.18, {255, 130, 170, 255}, 0.02); break;
        default: a.Star(size.x / 2, size.y / 2, 0.22, {255, 206, 60, 255}, 0.02); break;
    }
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> CostumeIconSprite(const Outfit& o, int pixels) {
    UnitPicture a(1, 1, static_cast<float>(pixels), kEdge, 0.03);
    // A little garment: shoulders, sleeves and a skirt or trousers.
    a.Poly({{0.3, 0.82}, {0.7, 0.82}, {0.86, 0.66}, {0.76, 0.56}, {0.68, 0.62}, {0.66, 0.46}, {0.34, 0.46},
            {0.32, 0.62}, {0.24, 0.56}, {0.14, 0.66}},
           o.main);
    if (o.dress) {
        // Skirt and trousers both start at 0.48, a little above the top's lower edge at 0.46, so
        // the overlap closes the waist.
        a.Poly({{0.34, 0.48}, {0.66, 0.48}, {0.84, 0.1}, {0.16, 0.1}}, o.second);
    } else {
        // The point at (0.5, 0.34) is the notch that splits the shape into two legs.
        a.Poly({{0.34, 0.48}, {0.66, 0.48}, {0.68, 0.1}, {0.53, 0.1}, {0.5, 0.34}, {0.47, 0.1}, {0.32, 0.1}}, o.second);
    }
    a.Rect(0.4, 0.76, 0.6, 0.84, 0.04, o.trim, 0);
    // A hat is shown only as a small star in the corner, whatever kind it is.
    if (o.hat != Outfit::Hat::None) a.Star(0.82, 0.86, 0.11, {255, 220, 90, 255}, 0.02);
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> HoldableIconSprite(int index, int pixels) {
    UnitPicture a(1, 1, static_cast<float>(pixels), kEdge, 0.03);
    const Color32 colours[] = {{240, 200, 170, 255}, {255, 214, 70, 255},  {140, 100, 200, 255}, {110, 200, 110, 255},
                               {250, 200, 80, 255},  {170, 170, 180, 255}, {150, 100, 60, 255},  {90, 200, 200, 255},
                               {120, 240, 160, 255}, {250, 160, 220, 255}};
    // Ten colours, so 9 is the highest index that has a colour of its own.
    const Color32 c = colours[std::clamp(index, 0, 9)];
    if (index == 0) {  // the empty hand
        a.Oval(0.5, 0.42, 0.22, 0.2, c);
        // Fingers are 0.08 wide and 0.11 apart. Distance from 1.5 sets their height, so the tops
        // are at 0.71, 0.77, 0.77 and 0.71.
        for (int i = 0; i < 4; ++i) a.Rect(0.3 + i * 0.11, 0.5, 0.38 + i * 0.11, 0.8 - std::abs(i - 1.5) * 0.06, 0.04, c);
        a.Rect(0.16, 0.36, 0.3, 0.56, 0.05, c);
        return a.Sprite();
    }
    // A stick with the item's crown on top: a wand, a sceptre, a flag...
    a.Rect(0.46, 0.08, 0.54, 0.62, 0.03, {150, 110, 80, 255});
    // The crown repeats in threes: 1 is a ball, 2 a heart, 3 a star, 4 a ball again. Neighbouring
    // items differ in both shape and colour.
    if (index % 3 == 0) a.Star(0.5, 0.72, 0.22, c, 0.03);
    else if (index % 3 == 1) a.Oval(0.5, 0.72, 0.2, 0.2, c);
    else Heart(a, 0.5, 0.72, 0.18, c, 0.03);
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> CameraIconSprite(int pixels) {
    UnitPicture a(1, 1, static_cast<float>(pixels), kEdge, 0.035);
    // The hump goes first, and the body, whose top is at 0.7, covers its lower edge at 0.66.
    a.Rect(0.3, 0.66, 0.5, 0.76, 0.03, {90, 90, 110, 255});
    a.Rect(0.08, 0.22, 0.92, 0.7, 0.1, {90, 90, 110, 255});
    a.Oval(0.5, 0.46, 0.2, 0.2, {230, 240, 255, 255});
    a.Oval(0.5, 0.46, 0.12, 0.12, {70, 110, 170, 255}, 0);
    a.Oval(0.78, 0.6, 0.04, 0.04, {255, 110, 110, 255}, 0);
    return a.Sprite();
}

std::shared_ptr<engine::Sprite> PointingHandSprite(int pixels) {
    UnitPicture a(1, 1, static_cast<float>(pixels), kEdge, 0.035);
    const Color32 skin{255, 226, 200, 255};
    // A fist with the first finger pointing down-left at the button.
    a.Rect(0.36, 0.3, 0.5, 0.05, 0.06, skin);
    a.Rect(0.34, 0.3, 0.5, 0.72, 0.07, skin);
    // Drawn over the finger, so the finger's upper end disappears into the fist.
    a.Rect(0.3, 0.36, 0.86, 0.8, 0.16, skin);
    // The blue sleeve comes last and overlaps the fist's top edge, from 0.74 to 0.8.
    a.Rect(0.7, 0.74, 0.9, 0.96, 0.06, {120, 190, 255, 255});
    return a.Sprite();
}

}  // namespace content

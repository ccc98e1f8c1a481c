/*
 * Paints the separate pictures a character is assembled from, such as body, limbs, head, ears, eye
 * states and mouth shapes, from the colours and proportions in her look. PaintCharacterParts runs
 * one painter per part or family of parts, and each draws with cairo into its own PartPicture,
 * then keeps it under the look's name, a slash and the part. Shapes are layered back to front, so
 * the order of drawing calls inside a painter decides what covers what. Coordinates are relative
 * to the pivot given to the picture, with y pointing up, and the pivot is placed where the part
 * joins or turns. HeadPictureSize and NeckLength hold the measurements that several painters or
 * other code must agree on.
 */
#include "content/characters/CharacterParts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/art/Canvas.h"
#include "content/characters/CharacterLook.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/PartPicture.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace content {
namespace {
namespace t = character_tuning;
using engine::Color32;
using L = CharacterLook;
constexpr double kPi = std::numbers::pi;
constexpr Color32 kWhite{255, 255, 255, 255};

// Outlines are derived from the fill colour, so a recoloured look needs no outline colours of its
// own.
Color32 Edge(Color32 c) { return Shade(c, t::kOutline); }
// Feet, arms and all the paw pictures take their colour from here, which keeps the limbs matching
// when they are in the marking colour.
Color32 Limbs(const L& l) { return l.body.darkArms ? l.marks : l.fur; }
// The limit is a channel average of 80, and alpha is ignored. The default eye colour sums to 58 +
// 40 + 78 = 176 and counts as dark.
bool IsDark(Color32 c) { return c.r + c.g + c.b < 240; }
// Lines of the mouth: a deep shade of a pink nose, else of the fur.
Color32 Ink(const L& l) { return IsDark(l.nose) ? Shade(l.fur, 0.45f) : Shade(l.nose, 0.62f); }
// Shading a nose that is already dark would leave a nearly black mouth, so dark noses get a fixed
// inside colour, and Tongue does the same.
Color32 MouthInside(const L& l) { return IsDark(l.nose) ? Color32{120, 50, 70, 255} : Shade(l.nose, 0.45f); }
Color32 Tongue(const L& l) { return IsDark(l.nose) ? Color32{255, 130, 150, 255} : l.nose; }

// A small deterministic sequence, so markings land the same in every run.
struct Dice {
    uint32_t s;
    double Next() {
        // Unsigned arithmetic wraps at 2^32, which is well defined and part of the generator.
        s = s * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat soonest in a generator of this kind. The
        // remaining 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
        return static_cast<double>(s >> 8) / static_cast<double>(1u << 24);
    }
};

// ---- markings: cow spots or giraffe patches over a box, clipped by whoever calls ----

void Markings(PartPicture& p, const L& l, double x0, double y0, double x1, double y1, uint32_t seed) {
    // The same seed and box give the same marks, and the callers pass different seeds so that
    // body, neck and head don't repeat one pattern. For looks without spots or patches nothing is
    // drawn.
    Dice d{seed};
    if (l.face.marks == L::Marks::Spots) {
        // A few big soft blobs.
        const double w = x1 - x0, h = y1 - y0;
        for (int i = 0; i < 4; ++i) {
            // Centres stay between 0.15 and 0.85 of the box. The draws are consumed in the order
            // cx, cy, r, so adding or moving a Next() call shifts all the later blobs.
            const double cx = x0 + w * (0.15 + 0.7 * d.Next()), cy = y0 + h * (0.15 + 0.7 * d.Next());
            const double r = std::min(w, h) * (0.12 + 0.1 * d.Next());
            p.Blob({{cx - r, cy}, {cx - r * 0.5, cy + r * 0.9}, {cx + r * 0.6, cy + r * 0.8}, {cx + r * 1.1, cy - r * 0.1},
                    {cx + r * 0.4, cy - r * 0.9}, {cx - r * 0.6, cy - r * 0.7}},
                   l.marks, 0);
        }
    } else if (l.face.marks == L::Marks::Patches) {
        // Rounded patches on a grid with pale lines between them.
        const double cell = 0.42;
        // The row's parity moves its start by 0 or half a cell (0.21), so patches sit like bricks.
        // Cells at the far edges may run past the box, which is one reason the callers clip.
        for (double y = y0; y < y1; y += cell)
            for (double x = x0 + (static_cast<int>((y - y0) / cell) % 2) * cell * 0.5; x < x1; x += cell) {
                const double cx = x + cell * (0.35 + 0.3 * d.Next()), cy = y + cell * (0.35 + 0.3 * d.Next());
                // A radius of 0.32 to 0.38 of a cell leaves a gap of roughly 0.3 of a cell between
                // patches whose centres are one cell apart. A larger factor would close the pale
                // lines.
                const double r = cell * (0.32 + 0.06 * d.Next());
                p.Blob({{cx - r, cy - r * 0.2}, {cx - r * 0.3, cy + r}, {cx + r * 0.8, cy + r * 0.6}, {cx + r, cy - r * 0.4},
                        {cx + r * 0.1, cy - r}},
                       l.marks, 0);
            }
    }
}

// A cairo clip can only shrink until the state is restored, so the caller must call cairo_save
// before this and cairo_restore once the clipped paint is done.
void ClipEllipse(PartPicture& p, double cx, double cy, double rx, double ry) {
    p.p().EllipsePath(cx, cy, rx, ry);
    cairo_clip(p.c());
}

// ---- body, neck, arms and paws ----

void Body(const L& l) {
    // y0 is the bottom edge of the body, and heights below are shares of h measured up from it.
    const double w = l.body.width, h = l.body.height, y0 = -h / 2;
    PartPicture p(w + 0.2, h + 0.2, {0.5f, 0.5f});
    // Feet go down first so that the body oval covers their upper part: they span 0.01 to 0.15 of
    // the height, and the oval starts at 0.03.
    for (double side : {-1.0, 1.0}) p.Oval(side * w * 0.22, y0 + h * 0.08, w * 0.17, h * 0.07, Limbs(l));
    p.Oval(0, y0 + h * 0.45, w * 0.36, h * 0.42, l.fur);
    cairo_save(p.c());
    // The clip is one line width smaller than the body oval, which keeps markings and belly off
    // the outline.
    ClipEllipse(p, 0, y0 + h * 0.45, w * 0.36 - t::kLine, h * 0.42 - t::kLine);
    // Markings come before the belly, so the light oval stays clear of them.
    if (l.body.bodyMarks) Markings(p, l, -w * 0.4, y0, w * 0.4, y0 + h * 0.9, 7);
    p.Oval(0, y0 + h * 0.42, w * 0.22, h * 0.28, l.light, 0);
    cairo_restore(p.c());
    p.Keep(PartName(l, "body"));
}

void Neck(const L& l) {
    const double len = NeckLength(l);
    // Besides looks without a neck, this catches a head set so low that the computed length is
    // zero or negative. No neck picture is kept then.
    if (len <= 0) return;
    const double top = l.head.radius * 0.42, bottom = l.head.radius * 0.6;
    // The pivot lies 0.15 above the picture's lower edge, at the base of the neck, leaving a
    // margin for the outline. For a length of 1.2 the fraction is 0.15 / 1.5 = 0.1.
    PartPicture p(2 * bottom + 0.3, len + 0.3, {0.5f, static_cast<float>(0.15 / (len + 0.3))});
    auto outline = [&] {
        cairo_new_path(p.c());
        cairo_move_to(p.c(), -bottom, 0);
        cairo_curve_to(p.c(), -bottom * 0.8, len * 0.4, -top, len * 0.7, -top, len);
        cairo_line_to(p.c(), top, len);
        cairo_curve_to(p.c(), top, len * 0.7, bottom * 0.8, len * 0.4, bottom, 0);
        cairo_close_path(p.c());
    };
    outline();
    p.p().FillOutlined(l.fur, Edge(l.fur), t::kLine);
    cairo_save(p.c());
    // The path is built afresh for the clip, so the clip does not depend on what filling left
    // behind.
    outline();
    cairo_clip(p.c());
    Markings(p, l, -bottom, 0, bottom, len, 11);
    cairo_restore(p.c());
    p.Keep(PartName(l, "neck"));
}

void Arm(const L& l) {
    const double w = 0.62, h = l.body.armLength;
    // The pivot is the shoulder, a tenth of the way down. With a length of 1.5 the limb runs from
    // 0.03 above it to 1.26 below, inside a picture that reaches 1.35 below, so turning the
    // picture swings the arm from its top.
    PartPicture p(w, h, {0.5f, 0.9f});
    p.Rect(-w * 0.3, -h * 0.84, w * 0.3, h * 0.02, w * 0.3, Limbs(l));
    p.Keep(PartName(l, "arm"));
}

// Three poses of one paw. Hand and fist share picture size and pivot, so one can replace the other
// without a shift; the grip has a lower picture of its own.
void Paws(const L& l) {
    const Color32 pad = Shade(l.innerEar, 1.05f);
    PartPicture hand(0.7, 0.7, {0.5f, 0.5f});
    const double r = 0.294;
    hand.Oval(0, 0, r, r * 0.92, Limbs(l));
    hand.Oval(0, -r * 0.15, r * 0.42, r * 0.34, pad, 0);
    for (double side : {-1.0, 0.0, 1.0}) hand.Oval(side * r * 0.45, r * 0.42, r * 0.16, r * 0.14, pad, 0);
    hand.Keep(PartName(l, "hand"));

    PartPicture fist(0.7, 0.7, {0.5f, 0.5f});
    const double f = 0.252;
    fist.Oval(0, 0, f, f * 0.95, Limbs(l));
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(fist.c());
        // These angles trace the lower part of a small circle, so the three strokes read as
        // shallow folds between curled fingers.
        cairo_arc(fist.c(), i * f * 0.45, f * 0.5, f * 0.22, kPi * 1.1, kPi * 1.9);
        fist.p().Stroke(Edge(Limbs(l)), 0.035);
    }
    fist.Keep(PartName(l, "fist"));

    // Curled fingers over a held item's handle: drawn over the item.
    PartPicture grip(0.7, 0.5, {0.5f, 0.5f});
    grip.Oval(0, 0, 0.27, 0.2, Limbs(l));
    // The finger lines start near the left edge and stop just past the middle, so the right side
    // of the grip stays plain.
    for (int i = -1; i <= 1; ++i) grip.Line(-0.2, i * 0.08, 0.05, i * 0.08, Edge(Limbs(l)), 0.025);
    grip.Keep(PartName(l, "grip"));
}

// ---- head and face ----

void Muzzle(PartPicture& p, const L& l) {
    const double R = l.head.radius, y = l.face.muzzleY * R;
    // Width and height are used as radii, not full extents: 0.4 on a head of radius 1.5 gives an
    // oval 1.2 wide. Both default to 0, so a look that picks a muzzle has to give them as well.
    const double mw = l.face.muzzleWidth * R, mh = l.face.muzzleHeight * R;
    switch (l.face.muzzle) {
        case L::Muzzle::Snout:
        case L::Muzzle::Long:
        case L::Muzzle::Mane:
            p.Oval(0, y, mw, mh, l.light, t::kLine * 0.6);
            if (l.face.muzzle == L::Muzzle::Mane)  // a soft chin under the muzzle
                p.Oval(0, y - mh * 0.8, mw * 0.5, mh * 0.45, l.light, 0);
            break;
        case L::Muzzle::Round:
            p.Oval(0, y, mw, mh, l.light, t::kLine * 0.8);
            break;
        case L::Muzzle::FaceDisc: {
            // A heart-shaped face: two rounds about the eyes over a wide lower face, one outline.
            const double ex = l.face.eyeX * R, ey = l.face.eyeY * R;
            auto shapes = [&](double grow, Color32 c) {
                for (double side : {-1.0, 1.0}) p.p().Ellipse(side * ex, ey + 0.04, R * 0.36 + grow, R * 0.36 + grow, c);
                p.p().Ellipse(0, y, mw + grow, mh + grow, c);
            };
            // All three shapes are drawn enlarged in the outline colour, then all three again at
            // true size. The second pass hides the lines where they overlap, leaving one contour;
            // outlining them one at a time would show seams across the face.
            shapes(t::kLine, Edge(l.light));
            shapes(0, l.light);
            break;
        }
        case L::Muzzle::None:
            break;
    }
}

void HeadMarks(PartPicture& p, const L& l) {
    const double R = l.head.radius, s = l.head.squash;
    cairo_save(p.c());
    // Several marks below deliberately run past the head, such as fox cheeks reaching 1.05 R, and
    // this clip trims them just inside the outline.
    ClipEllipse(p, 0, 0, R - t::kLine, R * s - t::kLine);
    switch (l.face.marks) {
        case L::Marks::Spots:
            // One spot over an eye and one on the crown, like a cow's.
            p.Blob({{-R * 0.95, -R * 0.05}, {-R * 0.8, R * 0.45}, {-R * 0.3, R * 0.4}, {-R * 0.12, R * 0.05},
                    {-R * 0.3, -R * 0.3}, {-R * 0.75, -R * 0.35}},
                   l.marks, 0);
            p.Blob({{R * 0.25, R * 0.7}, {R * 0.55, R * 0.95}, {R * 0.85, R * 0.6}, {R * 0.6, R * 0.4}}, l.marks, 0);
            break;
        case L::Marks::Patches:
            // The box starts just above the middle of the head, so patches stay off the lower
            // face.
            Markings(p, l, -R, R * 0.05, R, R * s, 3);
            break;
        case L::Marks::Blaze:
            // A pale stripe from the crown down to the muzzle.
            p.Blob({{-R * 0.1, R * 0.9}, {R * 0.1, R * 0.9}, {R * 0.16, R * 0.1}, {R * 0.3, -R * 0.2}, {-R * 0.3, -R * 0.2},
                    {-R * 0.16, R * 0.1}},
                   l.light, 0);
            break;
        case L::Marks::Cheeks:
            // Pale cheeks sweeping up to points at the sides, like a fox's.
            for (double side : {-1.0, 1.0})
                p.Blob({{side * R * 0.05, -R * 0.2}, {side * R * 0.55, -R * 0.1}, {side * R * 1.05, -R * 0.05},
                        {side * R * 0.8, -R * 0.55}, {side * R * 0.3, -R * 0.8}},
                       l.light, 0);
            break;
        // Eye patches are not part of the head picture; Face paints them.
        case L::Marks::EyePatches:
        case L::Marks::None:
            break;
    }
    cairo_restore(p.c());
}

void Head(const L& l) {
    const double R = l.head.radius, s = l.head.squash, size = HeadPictureSize(l);
    PartPicture p(size, size, {0.5f, 0.5f});
    if (l.head.tufts)
        for (double side : {-1.0, 1.0})
            p.Poly({{side * R * 0.7, -R * 0.05}, {side * R * 1.2, -R * 0.3}, {side * R * 0.96, -R * 0.42}, {side * R * 1.14, -R * 0.62},
                    {side * R * 0.78, -R * 0.66}, {side * R * 0.6, -R * 0.75}},
                   l.fur);
    // Drawn after the tufts, so that it hides their inner ends and only the points show at the
    // sides.
    p.Oval(0, 0, R, R * s, l.fur);
    if (l.head.cheeks)
        for (double side : {-1.0, 1.0}) p.Oval(side * R * 0.55, -R * 0.42, R * 0.36, R * 0.30, Shade(l.fur, 1.02f), 0);
    HeadMarks(p, l);
    // The muzzle follows the marks and lies outside their clip, so it covers them and may reach
    // past the jaw.
    Muzzle(p, l);
    p.Keep(PartName(l, "head"));
}

void Face(const L& l) {
    const double R = l.head.radius, size = HeadPictureSize(l);
    // Same size and pivot as the head picture, so with both placed at the same point the features
    // line up with the head.
    PartPicture p(size, size, {0.5f, 0.5f});
    if (l.face.marks == L::Marks::EyePatches)
        for (double side : {-1.0, 1.0}) {
            cairo_save(p.c());
            // Moving the origin to the eye before rotating tilts the patch about its own centre.
            // The sign of `side` mirrors the tilt, and the save and restore keep it from affecting
            // the other eye or the cheeks.
            cairo_translate(p.c(), side * l.face.eyeX * R, l.face.eyeY * R - R * 0.03);
            cairo_rotate(p.c(), side * 0.45);
            p.Oval(0, 0, R * 0.24, R * 0.3, l.marks, 0);
            cairo_restore(p.c());
        }
    for (double side : {-1.0, 1.0}) {
        p.Oval(side * R * 0.60, -R * 0.30, R * 0.14, R * 0.08, l.cheek, 0);
        if (!l.face.whiskers) continue;
        // Offsets are in head radii. With noseY at -0.30 and a radius of 1.5 the two whiskers
        // start at -0.48 and -0.60.
        for (double dy : {-0.02, -0.10}) {
            const double y = R * (l.face.noseY + dy);
            p.Curve(side * R * 0.32, y, side * R * 0.55, y + R * 0.025, side * R * 0.76, y - R * 0.03, Edge(l.fur), 0.03);
        }
    }
    p.Keep(PartName(l, "face"));
}

// ---- ears and horns, painted as the left one (outward is -x) ----

void Ear(const L& l) {
    const auto& e = l.ears;
    const double w = e.width, h = e.height;
    const Color32 outer = e.dark ? l.marks : l.fur;
    switch (e.style) {
        case L::Ears::Long: {
            PartPicture p(w + 0.1, h + 0.1, {0.5f, 0.08f});
            // The pivot sits at 0.08 of the picture's height, and 0.42 more brings the oval to
            // 0.5, the exact middle.
            const double cy = 0.42 * (h + 0.1);
            p.Oval(0, cy, w / 2 - 0.033, h / 2 - 0.033, outer);
            p.Oval(0, cy + h * 0.04, w * 0.24, h * 0.36, l.innerEar, 0);
            p.Keep(PartName(l, "ear"));
            break;
        }
        case L::Ears::Pointed: {
            PartPicture p(w + 0.2, h + 0.2, {0.5f, static_cast<float>(0.1 / (h + 0.2))});
            // `k` scales the outline about its base and `lift` raises it, so one curve serves as
            // ear, clip and inner ear.
            auto shape = [&](double k, double lift) {
                cairo_new_path(p.c());
                cairo_move_to(p.c(), -w / 2 * k, lift);
                cairo_curve_to(p.c(), -w * 0.45 * k, lift + h * 0.5 * k, -w * 0.1 * k, lift + h * 0.85 * k, 0, lift + h * k);
                cairo_curve_to(p.c(), w * 0.1 * k, lift + h * 0.85 * k, w * 0.45 * k, lift + h * 0.5 * k, w / 2 * k, lift);
                cairo_close_path(p.c());
            };
            shape(1, 0);
            p.p().FillOutlined(outer, Edge(outer), t::kLine);
            // This is the one ear style that reads darkTips. The rectangle runs well past the tip,
            // and the clip to the ear's shape gives the coloured part its edge.
            if (e.darkTips) {
                cairo_save(p.c());
                shape(1, 0);
                cairo_clip(p.c());
                cairo_rectangle(p.c(), -w, h * 0.62, 2 * w, h);
                p.p().Fill(l.marks);
                cairo_restore(p.c());
            }
            // The inner ear spans 0.12 to 0.67 of the height. It is painted after the dark tip,
            // which begins at 0.62, so it stays whole where they meet.
            shape(0.55, h * 0.12);
            p.p().Fill(l.innerEar);
            p.Keep(PartName(l, "ear"));
            break;
        }
        case L::Ears::Round: {
            const double r = w / 2;
            // Round ears use the width alone. The disc is centred in the picture and the pivot
            // lies 0.3 w below that centre; for a width of 0.7 the fraction is 0.5 - 0.21 = 0.29.
            // About a fifth of the ear then falls below its joint.
            PartPicture p(w + 0.3, w + 0.3, {0.5f, static_cast<float>(0.5 - 0.3 * w / (w + 0.3))});
            const double cy = 0.3 * w;
            if (e.fluffy)
                for (int i = 0; i < 14; ++i) {
                    const double a = i * 2 * kPi / 14;
                    p.Oval(std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92, r * 0.2, r * 0.2, outer);
                }
            // A fluffy ear leaves out the disc's outline, which would otherwise draw a ring across
            // the tufts round the rim.
            p.Oval(0, cy, r, r, outer, e.fluffy ? 0 : -1);
            if (!e.dark) p.Oval(0, cy - r * 0.05, r * 0.6, r * 0.6, l.innerEar, 0);
            p.Keep(PartName(l, "ear"));
            break;
        }
        case L::Ears::Floppy: {
            // The pivot is 0.15 below the picture's top, because this ear hangs from its base: a
            // height of 1.2 gives 1 - 0.15 / 1.5 = 0.9.
            PartPicture p(w + 0.3, h + 0.3, {0.5f, static_cast<float>(1 - 0.15 / (h + 0.3))});
            if (e.fluffy) {
                // A cluster of curls hanging in a drop shape.
                for (int row = 0; row < 5; ++row) {
                    // Rows run from 0.12 to 0.88 of the height. The half-width grows from 0.25 w
                    // to 0.49 w at the fourth row and then holds, which makes the drop shape.
                    const double y = -h * (0.12 + row * 0.19), half = w * (0.25 + 0.08 * std::min(row, 3));
                    for (int k = 0; k < 3; ++k) p.Oval(-half + k * half, y, w * 0.2, w * 0.2, outer);
                }
            } else {
                p.Blob({{0, 0.05}, {-w * 0.45, -h * 0.2}, {-w * 0.5, -h * 0.75}, {-w * 0.15, -h}, {w * 0.3, -h * 0.88},
                        {w * 0.45, -h * 0.35}, {w * 0.22, 0.02}},
                       outer);
            }
            p.Keep(PartName(l, "ear"));
            break;
        }
        case L::Ears::Side: {
            PartPicture p(w + 0.2, h + 0.2, {0.5f, static_cast<float>(0.1 / (h + 0.2))});
            p.Blob({{-w * 0.3, 0}, {-w * 0.5, h * 0.45}, {0, h}, {w * 0.5, h * 0.45}, {w * 0.3, 0}}, outer);
            p.Oval(0, h * 0.48, w * 0.26, h * 0.3, l.innerEar, 0);
            p.Keep(PartName(l, "ear"));
            break;
        }
    }
}

// A look without horns leaves no horn picture behind, so code placing one has to allow for that.
void Horn(const L& l) {
    if (l.horns == L::Horns::Ossicones) {
        PartPicture p(0.5, 1.05, {0.5f, 0.05f});
        p.Rect(-0.11, 0, 0.11, 0.78, 0.1, l.fur);
        p.Oval(0, 0.8, 0.17, 0.16, l.marks);
        p.Keep(PartName(l, "horn"));
    } else if (l.horns == L::Horns::Cow) {
        const Color32 horn{250, 238, 205, 255};
        // The pivot is right of the middle because the horn sweeps to the left: the picture
        // reaches 0.56 that way, enough for the tip at -0.45.
        PartPicture p(0.8, 0.9, {0.7f, 0.06f});
        p.Blob({{-0.13, 0}, {-0.25, 0.35}, {-0.45, 0.72}, {-0.36, 0.78}, {-0.05, 0.45}, {0.13, 0}}, horn);
        p.Keep(PartName(l, "horn"));
    }
}

// ---- tail, from its base at the body's right side up and outward ----

void StrokedCurve(PartPicture& p, double x0, double y0, double mx, double my, double x1, double y1, Color32 c, double width) {
    // The wider stroke underneath leaves one line width showing on each side of the coloured one.
    p.Curve(x0, y0, mx, my, x1, y1, Edge(c), width + 2 * t::kLine);
    p.Curve(x0, y0, mx, my, x1, y1, c, width);
}

void Fluff(PartPicture& p, double cx, double cy, double r, Color32 c, int bumps) {
    for (int i = 0; i < bumps; ++i) {
        const double a = i * 2 * kPi / bumps;
        p.Oval(cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, r * 0.38, r * 0.38, Edge(c), 0);
    }
    // A second round over the same places, started only when all the dark bumps are down. Doing
    // both in one loop would let a later bump's dark disc cut into its neighbour's fill.
    for (int i = 0; i < bumps; ++i) {
        const double a = i * 2 * kPi / bumps;
        p.Oval(cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, r * 0.38 - t::kLine, r * 0.38 - t::kLine, Shade(c, 1.04f), 0);
    }
    p.Oval(cx, cy, r * 0.75, r * 0.75, Shade(c, 1.04f), 0);
}

// A shape in `base` whose part above `tipFrom` is `tip`.
void TwoTone(PartPicture& p, const std::vector<std::pair<double, double>>& shape, Color32 base, Color32 tip, double tipFrom) {
    p.Blob(shape, base);
    cairo_save(p.c());
    // The rectangle only has to cover the tail picture, which spans -0.38 to 1.52 both ways, so
    // these fixed extents are ample. The tip colour starts at a straight horizontal edge.
    cairo_rectangle(p.c(), -2, tipFrom, 5, 3);
    cairo_clip(p.c());
    p.Blob(shape, tip);
    cairo_restore(p.c());
}

void Tail(const L& l) {
    // The tail's base is the pivot, 0.38 in from the left and bottom edges, which leaves most of
    // the room up and outward. Sizes here are fixed units and do not follow the body's.
    PartPicture p(1.9, 1.9, {0.2f, 0.2f});
    switch (l.body.tail) {
        case L::Tail::Puff:
            Fluff(p, 0.1, 0.1, 0.36, l.fur, 9);
            break;
        case L::Tail::Thin:
            StrokedCurve(p, 0, 0, 0.9, 0.15, 1.1, 1.2, l.innerEar, 0.08);
            break;
        case L::Tail::Long:
            StrokedCurve(p, 0, 0, 0.95, 0.3, 0.85, 1.45, l.fur, 0.17);
            break;
        case L::Tail::Tuft:
            StrokedCurve(p, 0, 0, 0.65, 0.1, 0.95, 0.95, l.fur, 0.13);
            // The tuft is painted after the tail's line and covers its end at (0.95, 0.95).
            p.Blob({{0.85, 0.9}, {0.75, 1.2}, {0.95, 1.45}, {1.2, 1.3}, {1.15, 1.0}}, l.marks);
            break;
        case L::Tail::Bushy:
            TwoTone(p, {{-0.05, -0.1}, {0.5, -0.05}, {1.1, 0.4}, {1.45, 1.15}, {1.2, 1.5}, {0.75, 1.2}, {0.3, 0.6}, {-0.1, 0.2}},
                    l.fur, l.light, 1.05);
            break;
        case L::Tail::Curl:
            // Up and over into a curl, outline first.
            for (auto [c, width] : {std::pair{Edge(l.fur), 0.13 + 2 * t::kLine}, std::pair{l.fur, 0.13}}) {
                cairo_new_path(p.c());
                cairo_move_to(p.c(), 0, 0);
                cairo_curve_to(p.c(), 0.6, -0.1, 1.2, 0.4, 1.1, 0.95);
                cairo_arc_negative(p.c(), 0.85, 0.95, 0.25, 0, -kPi * 1.3);
                p.p().Stroke(c, width);
            }
            break;
        case L::Tail::Pom:
            StrokedCurve(p, 0, 0, 0.35, 0.25, 0.5, 0.6, l.fur, 0.1);
            Fluff(p, 0.6, 0.78, 0.3, l.fur, 8);
            break;
        case L::Tail::Dog:
            TwoTone(p, {{0, -0.12}, {0.35, 0.35}, {0.5, 0.9}, {0.48, 1.2}, {0.3, 0.95}, {0.15, 0.5}, {-0.05, 0.12}}, l.fur, l.light, 0.85);
            break;
        // Returning here skips Keep, so a tailless look has no tail picture instead of an empty
        // one.
        case L::Tail::None:
            return;
    }
    p.Keep(PartName(l, "tail"));
}

// ---- nose, eyes and mouths ----

void Nose(const L& l) {
    const double k = l.face.noseSize;
    // Picture and shapes grow by the same factor, so a larger nose keeps its framing.
    PartPicture p(0.8 * k, 0.6 * k, {0.5f, 0.5f});
    const Color32 shine{255, 240, 245, 200};
    switch (l.face.nose) {
        case L::Nose::Button:
            p.Oval(0, 0, 0.2 * k, 0.13 * k, l.nose, 0.033);
            p.Oval(-0.06 * k, 0.04 * k, 0.045 * k, 0.03 * k, shine, 0);
            break;
        case L::Nose::Heart:
            p.Blob({{-0.14 * k, 0.07 * k}, {0, 0.09 * k}, {0.14 * k, 0.07 * k}, {0.03 * k, -0.08 * k}, {-0.03 * k, -0.08 * k}}, l.nose);
            break;
        case L::Nose::Big:
            p.Oval(0, 0, 0.22 * k, 0.27 * k, l.nose);
            p.Oval(-0.07 * k, 0.1 * k, 0.06 * k, 0.05 * k, Color32{255, 255, 255, 140}, 0);
            break;
        case L::Nose::Nostrils:
            for (double side : {-1.0, 1.0}) {
                cairo_save(p.c());
                cairo_translate(p.c(), side * 0.17 * k, 0);
                cairo_rotate(p.c(), side * 0.4);
                // Nostrils have no nose body behind them, just two tilted ovals in a deeper shade
                // that lie straight on the muzzle.
                p.Oval(0, 0, 0.05 * k, 0.08 * k, Shade(l.nose, 0.55f), 0);
                cairo_restore(p.c());
            }
            break;
        case L::Nose::Dog:
            p.Blob({{-0.2 * k, 0.06 * k}, {0, 0.11 * k}, {0.2 * k, 0.06 * k}, {0.08 * k, -0.1 * k}, {-0.08 * k, -0.1 * k}}, l.nose);
            p.Oval(-0.07 * k, 0.05 * k, 0.05 * k, 0.03 * k, Color32{255, 255, 255, 150}, 0);
            break;
    }
    p.Keep(PartName(l, "nose"));
}

// The four eye pictures share one size and a centred pivot, so an expression can change by
// swapping pictures without the eye jumping.
void Eyes(const L& l) {
    const double k = l.face.eyeSize, w = 0.5 * k, h = 0.6 * k;
    {
        PartPicture p(w, h, {0.5f, 0.5f});
        const double rx = w * 0.33, ry = h * 0.36;
        p.Oval(0, 0, rx, ry, l.eye, 0);
        p.Oval(-rx * 0.3, ry * 0.35, rx * 0.38, ry * 0.33, kWhite, 0);
        p.Oval(rx * 0.3, -ry * 0.35, rx * 0.19, ry * 0.17, kWhite, 0);
        p.Keep(PartName(l, "eyeOpen"));
    }
    {
        PartPicture p(w, h, {0.5f, 0.5f});
        const double rx = w * 0.42, ry = h * 0.45;
        p.Oval(0, 0, rx, ry, kWhite, 0.033);
        // The iris fills 0.62 of the white ball, so white shows all round it; the open eye above
        // has no such rim.
        p.Oval(0, 0, rx * 0.62, ry * 0.62, l.eye, 0);
        p.Oval(-rx * 0.22, ry * 0.22, rx * 0.22, ry * 0.2, kWhite, 0);
        p.Keep(PartName(l, "eyeWide"));
    }
    // A curved lash line: up like a smile (a closed happy eye), else like a sleeping lid.
    for (bool up : {false, true}) {
        PartPicture p(w, h, {0.5f, 0.5f});
        // The sign of ah flips the curve. For an eye size of 1 the happy line has its ends at
        // -0.048 and its middle at +0.096, and the closed one is the mirror image.
        const double aw = w * 0.32, ah = h * 0.16 * (up ? 1 : -1);
        cairo_new_path(p.c());
        cairo_move_to(p.c(), -aw, -ah * 0.5);
        cairo_curve_to(p.c(), -aw * 0.5, ah * 1.5, aw * 0.5, ah * 1.5, aw, -ah * 0.5);
        // A dark eye colour is used for the lashes as it is, while a pale one is deepened so that
        // the thin line still shows.
        p.p().Stroke(IsDark(l.eye) ? l.eye : Shade(l.eye, 0.5f), 0.075 * k);
        p.Keep(PartName(l, up ? "eyeHappy" : "eyeClosed"));
    }
}

void Smile(PartPicture& p, const L& l, double R) {
    const Color32 ink = Ink(l);
    // These two heights are fixed units, whereas the widths below scale with the head's radius.
    const double top = 0.175, my = -0.025;
    switch (l.face.mouth) {
        case L::Mouth::Teeth:
        case L::Mouth::Cat:
            // From under the nose down, then a small curl to each side: a "w".
            p.Line(0, top, 0, my + 0.05, ink, 0.033);
            for (double side : {-1.0, 1.0})
                p.Curve(0, my + 0.05, side * R * 0.08, my - R * 0.05, side * R * 0.16, my + 0.033, ink, 0.033);
            // Both mouths share the "w"; the teeth are added over it for this style alone, with a
            // thin line parting the two.
            if (l.face.mouth == L::Mouth::Teeth) {
                p.Rect(-R * 0.07, my - R * 0.17, R * 0.07, my - R * 0.02, 0.04, kWhite, 0.025);
                p.Line(0, my - R * 0.16, 0, my - R * 0.04, Edge(l.fur), 0.017);
            }
            break;
        case L::Mouth::Smile:
            p.Curve(-R * 0.13, my + 0.02, 0, my - R * 0.09, R * 0.13, my + 0.02, ink, 0.035);
            break;
        case L::Mouth::Wide:
            p.Curve(-R * 0.2, my + 0.05, 0, my - R * 0.12, R * 0.2, my + 0.05, ink, 0.04);
            break;
    }
}

void Mouths(const L& l) {
    const double R = l.head.radius;
    PartPicture smile(0.7, 0.5, {0.5f, 0.5f});
    Smile(smile, l, R);
    smile.Keep(PartName(l, "mouthSmile"));

    // A wide happy "D" lying on its back, tongue at the bottom (and teeth at the top for a bunny).
    PartPicture open(0.7, 0.5, {0.5f, 0.5f});
    // Wide stretches the open mouth and its tongue sideways by 1.3 and leaves their heights alone.
    const double wide = l.face.mouth == L::Mouth::Wide ? 1.3 : 1.0;
    cairo_new_path(open.c());
    cairo_move_to(open.c(), -R * 0.2 * wide, R * 0.06);
    cairo_curve_to(open.c(), -R * 0.18 * wide, -R * 0.26, R * 0.18 * wide, -R * 0.26, R * 0.2 * wide, R * 0.06);
    cairo_close_path(open.c());
    open.p().FillOutlined(MouthInside(l), Shade(MouthInside(l), 0.78f), 0.033);
    // The curve above bottoms out at -0.18 R, and the tongue spans -0.18 to -0.08 R, so it rests
    // on the floor of the mouth.
    open.Oval(0, -R * 0.13, R * 0.1 * wide, R * 0.05, Tongue(l), 0);
    if (l.face.mouth == L::Mouth::Teeth) open.Rect(-R * 0.07, -R * 0.04, R * 0.07, R * 0.06, 0.033, kWhite, 0.02);
    open.Keep(PartName(l, "mouthOpen"));

    PartPicture o(0.7, 0.5, {0.5f, 0.5f});
    o.Oval(0, -R * 0.02, R * 0.08, R * 0.1, MouthInside(l), 0.033);
    o.Keep(PartName(l, "mouthO"));
}

}  // namespace

// The key under which a part is kept and looked up. Names must differ between looks, or a second
// look would be taken as already painted.
std::string PartName(const CharacterLook& look, const char* part) { return look.name + "/" + part; }

// Head and Face both take their side from here. Tufts reach 1.2 R sideways, hence the factor 1.22,
// and 0.3 is left as margin. A radius of 1.5 with squash 0.97 gives 3.3, or 3.96 with tufts.
float HeadPictureSize(const CharacterLook& l) {
    return 2 * l.head.radius * std::max(1.0f, l.head.squash) * (l.head.tufts ? 1.22f : 1.0f) + 0.3f;
}

// The distance from the body's top, taken 0.35 below its upper edge, to a point 0.2 R below the
// head's centre, so both ends are overlapped. With the default head and body, a neck of 1 puts the
// body's top at 0.1 and the head point at 1.6, giving 1.5.
float NeckLength(const CharacterLook& l) {
    if (l.body.neck <= 0) return 0;
    const float bodyTop = l.body.y - l.body.neck + l.body.height / 2 - 0.35f;
    return l.head.y - l.head.radius * 0.2f - bodyTop;
}

void PaintCharacterParts(const CharacterLook& look) {
    // The body picture stands for the whole set, so repeated calls cost one lookup. While it
    // exists, later changes to the look are not painted.
    if (engine::Resources::Find<engine::Sprite>(PartName(look, "body"))) return;
    Body(look);
    Neck(look);
    Arm(look);
    Paws(look);
    Head(look);
    Face(look);
    Ear(look);
    Horn(look);
    Tail(look);
    Nose(look);
    Eyes(look);
    Mouths(look);
}

}  // namespace content

/*
 * Draws the art of two skeletons and writes their JSON documents: a panel on which up to three
 * stars pop in, and a heap of coins. Each builder paints its sprites, then lists bones, slots,
 * skins and animations. Strings alone tie the parts together: a sprite painted as "WinScreen/star"
 * is named again in a region, and Name gives "star2" to a bone, its slot and an event. An idle
 * animation picks up the pose in which its start animation ends, so their timings must change
 * together.
 */
#include "content/ui/WinScreenSkeletons.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Painter.h"
#include "content/templates/SkeletonDoc.h"
#include "content/ui/WinScreenTuning.h"

namespace content {
namespace {
namespace t = win_screen_tuning;
using engine::Color32;
using json = nlohmann::json;

constexpr double kPi = std::numbers::pi;

// Sprites at one pixel per skeleton unit: the canvas's reference pixels.
void Paint(const std::string& name, float w, float h, const std::function<void(Painter&, double, double)>& paint) {
    PaintSprite(name, w, h, {0.5f, 0.5f}, 1.0f, [&](Painter& p, double cx, double cy, double) { paint(p, cx, cy); });
}

// Lays a five-pointed star as the current path and leaves painting to the caller. Ten corners, 36
// degrees apart, alternate between the radii: i = 0 is the outer one at 90 degrees, i = 1 the
// inner one at 126.
void StarPath(Painter& p, double cx, double cy, double outer, double inner) {
    cairo_t* c = p.cr();
    cairo_new_path(c);
    for (int i = 0; i < 10; ++i) {
        const double a = kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
        } else {
            cairo_line_to(c, cx + std::cos(a) * r, cy + std::sin(a) * r);
        }
    }
    cairo_close_path(c);
}

void GoldStar(Painter& p, double cx, double cy, double r) {
    StarPath(p, cx, cy - r * 0.04, r, r * 0.5);
    cairo_set_line_width(p.cr(), r * 0.16);
    p.Stroke(t::kStarEdge, r * 0.16);
    StarPath(p, cx, cy - r * 0.04, r, r * 0.5);
    p.Fill(t::kStarGold);
    // A lighter upper half and a shine, so it reads as shiny.
    StarPath(p, cx, cy + r * 0.04, r * 0.72, r * 0.36);
    p.Fill(t::kStarLight);
    p.Ellipse(cx - r * 0.22, cy + r * 0.2, r * 0.14, r * 0.09, {255, 255, 255, 200});
}

void Socket(Painter& p, double cx, double cy, double r) {
    StarPath(p, cx, cy, r, r * 0.5);
    p.FillOutlined(t::kSocket, Shade(t::kSocket, 0.8f), r * 0.1);
}

// Expects a square sprite, since the reach r comes from the width alone. The gradient goes from
// nearly opaque by the middle to clear at r, so the rays have faded out at the sprite's edge.
void Rays(Painter& p, double cx, double cy) {
    const double r = p.width() / 2.0;
    cairo_t* c = p.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.5, 0);
    // Twelve rays, so a turn of 30 degrees looks the same: the idle loop turns that far.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_new_path(c);
        cairo_move_to(c, cx, cy);
        cairo_arc(c, cx, cy, r, a - 0.13, a + 0.13);
        cairo_close_path(c);
        cairo_set_source(c, glow);
        cairo_fill(c);
    }
    cairo_pattern_destroy(glow);
    p.Ellipse(cx, cy, r * 0.45, r * 0.45, {255, 246, 210, 110});
}

void Card(Painter& p, double cx, double cy) {
    const double w = t::kCardSize.x, h = t::kCardSize.y;
    p.RoundedRectPath(cx - w / 2 + 6, cy - h / 2 - 4, cx + w / 2 + 6, cy + h / 2 - 14, 70);
    p.Fill({60, 40, 80, 60});
    p.RoundedRectPath(cx - w / 2, cy - h / 2 + 8, cx + w / 2, cy + h / 2, 70);
    p.FillOutlined(t::kCard, Shade(t::kCard, 0.82f), 10);
    // A band of the salon's pink across the top with dots, like icing.
    p.RoundedRectPath(cx - w / 2 + 24, cy + h / 2 - 120, cx + w / 2 - 24, cy + h / 2 - 24, 50);
    p.Fill(t::kCardBand);
    for (int i = 0; i < 7; ++i) p.Ellipse(cx - w / 2 + 80 + i * (w - 160) / 6, cy + h / 2 - 72, 9, 9, {255, 255, 255, 170});
}

void Sparkle(Painter& p, double cx, double cy) {
    const double r = p.width() / 2.0;
    cairo_t* c = p.cr();
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        const double len = i % 2 ? r * 0.6 : r * 0.95;
        cairo_new_path(c);
        cairo_move_to(c, cx + std::cos(a) * r * 0.35, cy + std::sin(a) * r * 0.35);
        cairo_line_to(c, cx + std::cos(a) * len, cy + std::sin(a) * len);
        p.Stroke(i % 2 ? Color32{255, 255, 255, 230} : t::kStarLight, r * 0.1);
    }
    for (int i = 0; i < 6; ++i) {
        const double a = 0.4 + i * kPi / 3;
        p.Ellipse(cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75, r * 0.06, r * 0.06, {255, 255, 255, 240});
    }
}

// The outline of `word` in bold, centred on (cx, cy), at `size` or smaller to fit `maxWidth`.
void WordPath(Painter& p, const std::string& word, double cx, double cy, double& size, double maxWidth) {
    // The size is both input and result: a word that is too wide shrinks it, and the caller reads
    // back the value used. At size 60, a word 400 wide with room for 300 gets 60 * 300 / 400 = 45.
    cairo_t* c = p.cr();
    cairo_save(c);
    cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, size);
    cairo_text_extents_t e;
    cairo_text_extents(c, word.c_str(), &e);
    if (e.width > maxWidth) {
        size *= maxWidth / e.width;
        cairo_set_font_size(c, size);
        cairo_text_extents(c, word.c_str(), &e);
    }
    // The painter's y points up and text is laid out with y down: the glyphs' middle, at
    // y_bearing + height / 2 below the baseline, goes on cy.
    cairo_translate(c, cx - e.width / 2 - e.x_bearing, cy + e.y_bearing + e.height / 2);
    // Flips y for the glyphs only, or they would come out upside down. For y_bearing = -40 and
    // height = 40 the move just made puts the baseline at cy - 20, which centres the letters on
    // cy.
    cairo_scale(c, 1, -1);
    cairo_new_path(c);
    cairo_text_path(c, word.c_str());
    // cairo keeps the path outside the saved state, so restoring takes back the font, shift and
    // flip but leaves the outline for the caller.
    cairo_restore(c);
}

// A ribbon with an outlined word on it.
void Banner(Painter& p, double cx, double cy, const std::string& word, Color32 ribbon) {
    // Both tails are painted before the ribbon, which covers their inner ends: they begin at 0.36
    // w and the ribbon reaches 0.4 w. The sign mirrors one shape to the left and right.
    const double w = p.width(), h = p.height();
    cairo_t* c = p.cr();
    auto tail = [&](double sign) {
        cairo_new_path(c);
        cairo_move_to(c, cx + sign * w * 0.36, cy - h * 0.12);
        cairo_line_to(c, cx + sign * w * 0.49, cy - h * 0.2);
        cairo_line_to(c, cx + sign * w * 0.44, cy + h * 0.02);
        cairo_line_to(c, cx + sign * w * 0.49, cy + h * 0.22);
        cairo_line_to(c, cx + sign * w * 0.36, cy + h * 0.18);
        cairo_close_path(c);
        p.FillOutlined(Shade(ribbon, 0.8f), Shade(ribbon, 0.62f), 6);
    };
    tail(-1);
    tail(1);
    p.RoundedRectPath(cx - w * 0.4, cy - h * 0.3, cx + w * 0.4, cy + h * 0.3, h * 0.22);
    p.FillOutlined(ribbon, Shade(ribbon, 0.7f), 7);

    double size = h * 0.42;
    // This call may shrink the size, and the outline width is taken from the result. The second
    // call starts from the fitted size, and its plain white fill covers any outline that falls
    // inside the letters.
    WordPath(p, word, cx, cy, size, w * 0.72);
    p.FillOutlined({255, 255, 255, 255}, Shade(ribbon, 0.55f), size * 0.16);
    WordPath(p, word, cx, cy, size, w * 0.72);
    p.Fill({255, 255, 255, 255});
}

void Coin(Painter& p, double cx, double cy, double r) {
    p.Ellipse(cx, cy - r * 0.08, r, r * 0.92, {214, 150, 30, 255});
    p.Ellipse(cx, cy, r, r * 0.92, t::kCoin, Shade(t::kCoin, 0.72f), r * 0.12);
    StarPath(p, cx, cy, r * 0.5, r * 0.24);
    p.Fill({255, 244, 190, 255});
    p.Ellipse(cx - r * 0.38, cy + r * 0.35, r * 0.16, r * 0.1, {255, 255, 255, 190});
}

void CoinBadge(Painter& p, double cx, double cy) {
    const double r = p.width() / 2.0 - 6;
    p.Ellipse(cx, cy, r, r, t::kCardBand, Shade(t::kCardBand, 0.75f), 8);
    Coin(p, cx, cy, r * 0.66);
}

void Bunting(Painter& p, double cx, double cy) {
    const double w = p.width(), h = p.height();
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, 10, h - 20);
    cairo_curve_to(c, w * 0.3, h * 0.45, w * 0.7, h * 0.45, w - 10, h - 20);
    p.Stroke({150, 110, 90, 255}, 6);
    const Color32 colors[] = {t::kCardBand, t::kStarGold, {110, 180, 255, 255}, {96, 206, 170, 255}};
    for (int i = 0; i < 9; ++i) {
        const double u = (i + 0.5) / 9.0;
        const double x = w * u;
        // Along the curve's sag.
        const double y = h - 20 - (h * 0.55 - 20) * std::sin(u * kPi) * 0.75;
        cairo_new_path(c);
        cairo_move_to(c, x - 28, y);
        cairo_line_to(c, x + 28, y);
        cairo_line_to(c, x, y - 62);
        cairo_close_path(c);
        p.FillOutlined(colors[i % 4], Shade(colors[i % 4], 0.75f), 4);
    }
}

void AdBadge(Painter& p, double cx, double cy) {
    const double r = p.width() / 2.0 - 6;
    p.Ellipse(cx, cy, r, r, {96, 206, 170, 255}, {60, 150, 120, 255}, 8);
    cairo_t* c = p.cr();
    cairo_new_path(c);
    cairo_move_to(c, cx - r * 0.3, cy - r * 0.45);
    cairo_line_to(c, cx + r * 0.5, cy);
    cairo_line_to(c, cx - r * 0.3, cy + r * 0.45);
    cairo_close_path(c);
    p.Fill({255, 255, 255, 255});
}

// The names painted here have to match the regions in StarPanelDoc. Each star count has three
// wordings: stars = 2, n = 3 paints "WinScreen/2starText03" from kCheers[1][2].
void PaintStarPanel() {
    Paint("WinScreen/rays", t::kRaysSize, t::kRaysSize, Rays);
    Paint("WinScreen/card", t::kCardSize.x + 24, t::kCardSize.y + 24, Card);
    Paint("WinScreen/socket", t::kBigStar, t::kBigStar, [](Painter& p, double cx, double cy) {
        Socket(p, cx, cy, t::kBigStar / 2 - 8);
    });
    Paint("WinScreen/star", t::kBigStar, t::kBigStar, [](Painter& p, double cx, double cy) {
        GoldStar(p, cx, cy, t::kBigStar / 2 - 10);
    });
    Paint("WinScreen/sparkle", t::kSparkle, t::kSparkle, Sparkle);
    Paint("WinScreen/coinBadge", t::kBadge, t::kBadge, CoinBadge);
    Paint("WinScreen/bunting", t::kCardSize.x, 150, Bunting);
    Paint("WinScreen/adBadge", t::kAdBadge, t::kAdBadge, AdBadge);
    for (int stars = 1; stars <= 3; ++stars)
        for (int n = 1; n <= 3; ++n)
            Paint("WinScreen/" + std::to_string(stars) + "starText0" + std::to_string(n), t::kBannerSize.x,
                  t::kBannerSize.y, [stars, n](Painter& p, double cx, double cy) {
                      Banner(p, cx, cy, t::kCheers[stars - 1][n - 1], t::kBannerColors[stars - 1]);
                  });
}

// Star k's place on the card and its size factor (the middle one sits higher and bigger).
struct StarPlace {
    float x, y, scale;
};
constexpr StarPlace kStars[3] = {{-200, 30, 0.8f}, {0, 80, 1.0f}, {200, 30, 0.8f}};

std::string Name(const char* base, int k) { return base + std::to_string(k); }

// When star k pops during "start<N>Star".
float PopTime(int k) { return t::kFirstStarTime + t::kStarGap * static_cast<float>(k - 1); }

// Builds the one-shot animation: the card pops up, the earned stars follow kStarGap apart, then
// come the banner and badges, timed from the last star. Stars beyond the count get no keys and
// their slots start empty, so the bare sockets show. With noAd the name gets a suffix and the ad
// badge is left out.
json StartStar(int stars, bool noAd) {
    const float cheer = PopTime(stars) + t::kCheerDelay;
    const float end = cheer + t::kCheerTime + 0.3f;
    AnimJson a(std::string("start") + std::to_string(stars) + "Star" + (noAd ? "NoAd" : ""), end);
    a.Scale("card", {{0, 0.2f, 0.2f}, {0.25f, 1.12f, 1.12f}, {0.38f, 0.96f, 0.96f}, {0.5f, 1, 1}});
    a.Scale("rays", {{0, 0, 0}, {0.6f, 1, 1}});
    // The rays turn at 30 degrees per kIdleTime here and in the idle loop. If end were 1.5 times
    // kIdleTime, they would stop at 45 degrees and IdleStar would go on from 45 to 75.
    a.Spin("rays", 0, 30 * end / t::kIdleTime, end);
    for (int k = 1; k <= stars; ++k) {
        const float at = PopTime(k), s = kStars[k - 1].scale;
        const std::string star = Name("star", k), sparkle = Name("sparkle", k);
        a.Picture(star.c_str(), {{0, nullptr}, {at, "star"}});
        // The star bones have no scale of their own, so the keys carry s: star 1, at 0.8, swells
        // to 1.12, dips to 0.704 and settles at 0.8. The second zero key holds it shut until its
        // pop; without it the star would grow from time 0.
        a.Scale(star.c_str(), {{0, 0, 0}, {at, 0, 0}, {at + 0.12f, 1.4f * s, 1.4f * s}, {at + 0.22f, 0.88f * s, 0.88f * s},
                               {at + 0.32f, s, s}});
        a.Rotate(star.c_str(), {{0, -40}, {at, -40}, {at + 0.3f, 0}});
        a.Picture(sparkle.c_str(), {{0, nullptr}, {at, "sparkle"}, {at + 0.4f, nullptr}});
        a.Scale(sparkle.c_str(), {{0, 0.3f, 0.3f}, {at, 0.3f, 0.3f}, {at + 0.4f, 1.6f * s, 1.6f * s}});
        a.Tint(sparkle.c_str(), {{0, "ffffffff"}, {at, "ffffffff"}, {at + 0.4f, "ffffff00"}});
        a.Event(Name("star", k).c_str(), at);
    }
    for (const char* bone : {"banner", "badge"})
        a.Scale(bone, {{0, 0, 0}, {cheer, 0, 0}, {cheer + 0.18f, 1.2f, 1.2f}, {cheer + t::kCheerTime, 1, 1}});
    // The text slot starts empty and no animation here fills it, so the wording has to be set on
    // the skeleton from outside.
    a.Event("text", cheer);
    // Three stars leave no socket for the ad badge. Its bone rests on socket 2, which is right for
    // one star; for two stars the offset (200 - 0, 30 - 80) = (200, -50) takes it to socket 3.
    if (!noAd && stars < 3) {
        // On the first socket left empty.
        if (stars == 2) a.Move("adBadge", {{0, kStars[2].x - kStars[1].x, kStars[2].y - kStars[1].y}});
        a.Picture("adBadge", {{0, nullptr}, {cheer, "adBadge"}});
        a.Scale("adBadge", {{0, 0, 0}, {cheer, 0, 0}, {cheer + 0.25f, 1.15f, 1.15f}, {cheer + 0.4f, 1, 1}});
    }
    return a.Take();
}

json IdleStar(int stars, bool noAd) {
    const float d = t::kIdleTime;
    AnimJson a(std::string("idle") + std::to_string(stars) + "Star" + (noAd ? "NoAd" : ""), d);
    // This sum repeats the end time of StartStar, and the two must stay equal or the rays would
    // jump when the loop takes over. A further 30 degrees over d brings the twelve rays back onto
    // themselves.
    a.Spin("rays", 30 * (PopTime(stars) + t::kCheerDelay + t::kCheerTime + 0.3f) / d,
           30 * (PopTime(stars) + t::kCheerDelay + t::kCheerTime + 0.3f) / d + 30, d);
    for (int k = 1; k <= stars; ++k) {
        const float s = kStars[k - 1].scale;
        // The pulses start a third of the loop apart. The last one ends at 2 d / 3 + 0.6, which
        // must come before d to keep the keys in order, so kIdleTime has to be over 1.8 seconds.
        const float phase = d * static_cast<float>(k - 1) / 3;
        const std::string star = Name("star", k), sparkle = Name("sparkle", k);
        a.Picture(star.c_str(), {{0, "star"}});
        // Each star swells once a loop, one after the other.
        std::vector<BoneKey> pulse = {{0, s, s}};
        // The 0.01 keeps this key apart from the one at 0 for star 1, whose phase is 0.
        pulse.push_back({phase + 0.01f, s, s});
        pulse.push_back({phase + 0.3f, 1.1f * s, 1.1f * s});
        pulse.push_back({phase + 0.6f, s, s});
        pulse.push_back({d, s, s});
        a.Scale(star.c_str(), pulse);
        a.Picture(sparkle.c_str(), {{0, nullptr}, {phase + 0.2f, "sparkle"}, {phase + 0.6f, nullptr}});
        a.Scale(sparkle.c_str(), {{0, 0.2f, 0.2f}, {phase + 0.2f, 0.2f, 0.2f}, {phase + 0.6f, 0.9f * s, 0.9f * s}});
        a.Tint(sparkle.c_str(), {{0, "ffffffff"}, {phase + 0.2f, "ffffffff"}, {phase + 0.6f, "ffffff00"}});
    }
    a.Rotate("banner", {{0, 0}, {d / 4, 3}, {3 * d / 4, -3}, {d, 0}});
    if (!noAd && stars < 3) {
        if (stars == 2) a.Move("adBadge", {{0, kStars[2].x - kStars[1].x, kStars[2].y - kStars[1].y}});
        a.Picture("adBadge", {{0, "adBadge"}});
        a.Scale("adBadge", {{0, 1, 1}, {d / 2, 1.12f, 1.12f}, {d, 1, 1}});
    }
    return a.Take();
}

// Paints the sprites, then returns the panel's document as JSON text. The rays hang on root and so
// stay out of the card's pop, while the stars, banner, badges and flags hang on the card and scale
// with it.
std::string StarPanelDoc() {
    PaintStarPanel();
    json doc;
    json bones = json::array({BoneJson("root", nullptr, 0, 0), BoneJson("rays", "root", 0, 60),
                              BoneJson("card", "root", 0, 0), BoneJson("banner", "card", 0, -140),
                              BoneJson("badge", "card", 0, t::kCardSize.y / 2 - 10), BoneJson("flags", "card", 0, 150)});
    json slots = json::array({SlotJson("rays", "rays", "rays", 0), SlotJson("card", "card", "card", 1),
                              SlotJson("flags", "flags", "bunting", 2)});
    // Goes on after the three slots above: sockets get 3 to 5, stars 6 to 8, sparkles 9 to 11, and
    // text, coin badge and ad badge 12 to 14. Separate loops keep the sockets together ahead of
    // the stars in this order.
    int order = 3;
    for (int k = 1; k <= 3; ++k) {
        const StarPlace& s = kStars[k - 1];
        // The socket must be pushed first of the three, because the scale below is written to the
        // third bone from the end.
        bones.push_back(BoneJson(Name("socket", k).c_str(), "card", s.x, s.y));
        bones.push_back(BoneJson(Name("star", k).c_str(), "card", s.x, s.y));
        bones.push_back(BoneJson(Name("sparkle", k).c_str(), "card", s.x, s.y));
        // The sockets stay as they are, so their bones carry the size.
        bones[bones.size() - 3]["scaleX"] = bones[bones.size() - 3]["scaleY"] = s.scale;
    }
    bones.push_back(BoneJson("adBadge", "card", kStars[1].x, kStars[1].y));
    for (int k = 1; k <= 3; ++k)
        slots.push_back(SlotJson(Name("socket", k).c_str(), Name("socket", k).c_str(), "socket", order++));
    for (int k = 1; k <= 3; ++k) slots.push_back(SlotJson(Name("star", k).c_str(), Name("star", k).c_str(), nullptr, order++));
    for (int k = 1; k <= 3; ++k)
        slots.push_back(SlotJson(Name("sparkle", k).c_str(), Name("sparkle", k).c_str(), nullptr, order++));
    slots.push_back(SlotJson("text", "banner", nullptr, order++));
    slots.push_back(SlotJson("badge", "badge", "coinBadge", order++));
    slots.push_back(SlotJson("adBadge", "adBadge", nullptr, order++));
    doc["bones"] = bones;
    doc["slots"] = slots;

    // Attachments are keyed by slot, then by name, so the names repeat those used in the slots and
    // the Picture keys. The coin badge and the bunting get skins of their own, which lets the
    // panel be shown with or without them.
    json main = {{"name", "main"}, {"attachments", json::object()}};
    json& a = main["attachments"];
    a["rays"]["rays"] = RegionJson("WinScreen/rays");
    a["card"]["card"] = RegionJson("WinScreen/card");
    for (int k = 1; k <= 3; ++k) {
        a[Name("socket", k)]["socket"] = RegionJson("WinScreen/socket");
        a[Name("star", k)]["star"] = RegionJson("WinScreen/star");
        a[Name("sparkle", k)]["sparkle"] = RegionJson("WinScreen/sparkle");
    }
    for (int stars = 1; stars <= 3; ++stars)
        for (int n = 1; n <= 3; ++n) {
            const std::string text = std::to_string(stars) + "starText0" + std::to_string(n);
            a["text"][text] = RegionJson("WinScreen/" + text);
        }
    a["adBadge"]["adBadge"] = RegionJson("WinScreen/adBadge");
    json coins = {{"name", "coins"}, {"attachments", {{"badge", {{"coinBadge", RegionJson("WinScreen/coinBadge")}}}}}};
    json flags = {{"name", "flags"}, {"attachments", {{"flags", {{"bunting", RegionJson("WinScreen/bunting")}}}}}};
    doc["skins"] = json::array({main, coins, flags});
    doc["events"] = json::array({{{"name", "star1"}}, {{"name", "star2"}}, {{"name", "star3"}}, {{"name", "text"}}});
    json animations = json::array();
    for (int stars = 1; stars <= 3; ++stars) {
        animations.push_back(StartStar(stars, false));
        animations.push_back(IdleStar(stars, false));
        // With three stars there is no ad badge to leave out, so "start3StarNoAd" and
        // "idle3StarNoAd" do not exist. That makes ten animations in all.
        if (stars < 3) {
            animations.push_back(StartStar(stars, true));
            animations.push_back(IdleStar(stars, true));
        }
    }
    doc["animations"] = animations;
    return doc.dump();
}

// --- the coin pile ---

// Where coin i of the heap lands (the bottom row first), and its tilt.
struct CoinPlace {
    float x, y, tilt;
};
// The order matters twice: the animations show the first 3, 6 or 9 entries, and the index is also
// the coin's slot order.
constexpr CoinPlace kCoins[9] = {{-70, -40, -8}, {0, -46, 4},  {70, -40, 10}, {-36, 0, 6},  {36, 0, -6},
                                 {-100, -10, 14}, {100, -10, -14}, {0, 40, 0},   {-60, 40, -10}};

int CoinsFor(int stars) { return 3 * stars; }

json StartCoins(int stars) {
    const int n = CoinsFor(stars);
    // Covers the last coin with a little to spare: for n = 3 it starts at 0.43 and rests at 0.81,
    // and the animation ends at 0.92.
    const float end = 0.25f + 0.09f * static_cast<float>(n) + 0.4f;
    AnimJson a("start" + std::to_string(stars) + "Coins", end);
    for (int i = 0; i < 9; ++i) {
        const std::string coin = Name("coin", i);
        if (i >= n) {
            a.Picture(coin.c_str(), {{0, nullptr}});
            continue;
        }
        const float at = 0.25f + 0.09f * static_cast<float>(i);
        a.Picture(coin.c_str(), {{0, nullptr}, {at, "coin"}});
        // Moves are offsets from the coin's place in the heap. It waits unseen 420 above, falls in
        // 0.22 seconds, bounces up 18 and rests; the scale keys flatten it on landing and stretch
        // it in the bounce.
        a.Move(coin.c_str(), {{0, 0, 420}, {at, 0, 420}, {at + 0.22f, 0, 0}, {at + 0.3f, 0, 18}, {at + 0.38f, 0, 0}});
        a.Scale(coin.c_str(), {{0, 1, 1}, {at + 0.22f, 1.15f, 0.85f}, {at + 0.3f, 0.95f, 1.05f}, {at + 0.38f, 1, 1}});
    }
    return a.Take();
}

json IdleCoins(int stars) {
    const int n = CoinsFor(stars);
    const float d = 1.6f;
    AnimJson a("idle" + std::to_string(stars) + "Coins", d);
    for (int i = 0; i < 9; ++i) {
        const std::string coin = Name("coin", i);
        a.Picture(coin.c_str(), {{0, i < n ? "coin" : nullptr}});
        if (i >= n) continue;
        // The remainder keeps each hop of 0.3 seconds inside the loop. Coin 8 would start at 1.36
        // and still be moving at 1.6, so it starts at 0.06 instead.
        const float at = std::fmod(0.17f * static_cast<float>(i), d - 0.3f);
        a.Move(coin.c_str(), {{0, 0, 0}, {at, 0, 0}, {at + 0.15f, 0, 8}, {at + 0.3f, 0, 0}, {d, 0, 0}});
    }
    return a.Take();
}

json EndCoins(int stars) {
    const int n = CoinsFor(stars);
    const float end = 0.06f * static_cast<float>(n) + 0.5f;
    AnimJson a("end" + std::to_string(stars) + "Coins", end);
    for (int i = 0; i < 9; ++i) {
        const std::string coin = Name("coin", i);
        if (i >= n) {
            a.Picture(coin.c_str(), {{0, nullptr}});
            continue;
        }
        const float at = 0.06f * static_cast<float>(i);
        // A hop up and away towards the counter, shrinking out of sight.
        a.Picture(coin.c_str(), {{0, "coin"}, {at + 0.45f, nullptr}});
        a.Move(coin.c_str(), {{0, 0, 0}, {at, 0, 0}, {at + 0.15f, -20, 90}, {at + 0.45f, -160, 260}});
        a.Scale(coin.c_str(), {{0, 1, 1}, {at, 1, 1}, {at + 0.15f, 1.2f, 1.2f}, {at + 0.45f, 0.2f, 0.2f}});
    }
    return a.Take();
}

// Paints one coin and uses it in nine slots. The bones carry place and tilt, so the animations
// need not repeat them. The slots start empty, and a coin shows only once an animation sets its
// picture.
std::string CoinPileDoc() {
    Paint("WinScreen/coin", t::kPileCoin, t::kPileCoin, [](Painter& p, double cx, double cy) {
        Coin(p, cx, cy, t::kPileCoin / 2 - 6);
    });
    json doc;
    json bones = json::array({BoneJson("root", nullptr, 0, 0)});
    json slots = json::array();
    json skin = {{"name", "coins"}, {"attachments", json::object()}};
    for (int i = 0; i < 9; ++i) {
        const CoinPlace& c = kCoins[i];
        bones.push_back(BoneJson(Name("coin", i).c_str(), "root", c.x, c.y, c.tilt));
        slots.push_back(SlotJson(Name("coin", i).c_str(), Name("coin", i).c_str(), nullptr, i));
        skin["attachments"][Name("coin", i)]["coin"] = RegionJson("WinScreen/coin");
    }
    doc["bones"] = bones;
    doc["slots"] = slots;
    doc["skins"] = json::array({skin});
    json animations = json::array();
    for (int stars = 1; stars <= 3; ++stars) {
        animations.push_back(StartCoins(stars));
        animations.push_back(IdleCoins(stars));
        animations.push_back(EndCoins(stars));
    }
    doc["animations"] = animations;
    return doc.dump();
}

}  // namespace

// Hands over the builder functions, not finished documents: the painting and the JSON writing
// happen when a builder is called.
void RegisterWinScreenSkeletons() {
    RegisterSkeletonDoc(kStarPanelSkeleton, StarPanelDoc);
    RegisterSkeletonDoc(kCoinPileSkeleton, CoinPileDoc);
}

}  // namespace content

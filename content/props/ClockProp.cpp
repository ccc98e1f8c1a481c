/*
 * Builds a cuckoo clock out of painted sprites, a skeleton that moves them and a controller that
 * plays its click clips with sounds. RegisterClockSkeleton supplies a callback that paints the
 * pictures and returns the skeleton from Skeleton() as JSON text; BuildClock registers it first
 * and then creates the node by the same skeleton name. The parts are tied together by strings:
 * sprite names, slot and attachment names and clip names must agree between the painting, the
 * skeleton and the controller. Positions are shares of the clock's height, repeated in Case and
 * Skeleton.
 */
#include "content/props/ClockProp.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/Painter.h"
#include "content/props/PropParts.h"
#include "content/props/PropSound.h"
#include "content/props/SalonPropsTuning.h"
#include "content/templates/SkeletonDoc.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/presentation/AnimatedObjectController.h"

namespace content {
namespace {
namespace t = props_tuning;
using engine::Color32;
using json = nlohmann::json;

void Case(Painter& p, double cx, double cy, double u) {
    const double w = t::kClockWidth * u, h = t::kClockHeight * u;
    // A little house: the box, the roof over it, the round face in the middle.
    p.RoundedRectPath(cx - w * 0.4, cy - h * 0.45, cx + w * 0.4, cy + h * 0.18, w * 0.08);
    p.FillOutlined(t::kClockWood, PropEdge(t::kClockWood), 5);
    cairo_t* c = p.cr();
    cairo_new_path(c);
    // The roof's base lies at 0.14 h, a little below the box's top at 0.18 h, so the overlap hides
    // the joint. It is also wider than the box, 0.5 w to either side against 0.4 w, which makes
    // the eaves.
    cairo_move_to(c, cx - w * 0.5, cy + h * 0.14);
    cairo_line_to(c, cx, cy + h * 0.48);
    cairo_line_to(c, cx + w * 0.5, cy + h * 0.14);
    cairo_close_path(c);
    p.FillOutlined(t::kClockRoof, PropEdge(t::kClockRoof), 5);
    // The face centre, 0.14 h below the middle, has to equal faceY in Skeleton, or the hands would
    // turn about a point off the centre.
    const double r = t::kClockFaceRadius * u, fy = cy - h * 0.14;
    p.Ellipse(cx, fy, r, r, t::kClockFace, PropEdge(t::kClockWood), 5);
    // Twelve dots, 30 degrees apart, at 78% of the radius. Those at 0, 3, 6 and 9 are larger and
    // mark the quarters.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        const double d = i % 3 == 0 ? 0.07 : 0.045;
        p.Ellipse(cx + std::cos(a) * r * 0.78, fy + std::sin(a) * r * 0.78, r * d, r * d,
                  PropEdge(t::kClockFace));
    }
}

// The bar starts at a tenth of the sprite's height, which is the pivot both hands are registered
// with, so they turn about their lower end. `length` is the share of the height where the tip
// ends: 0.95 of the 0.34 hour sprite puts it at 0.323.
void Hand(Painter& p, double cx, double cy, double u, double length) {
    // Drawn pointing up from the pivot at the sprite's bottom centre.
    p.RoundedRectPath(cx - p.width() * 0.3, p.height() * 0.1, cx + p.width() * 0.3, p.height() * length, p.width() * 0.3);
    p.Fill(t::kClockHands);
}

// The rod's top at 0.98 of the height is the sprite's pivot, so the pendulum swings from there.
// The bob is painted after the rod and covers its lower end.
void Pendulum(Painter& p, double cx, double cy, double u) {
    const double w = p.width(), h = p.height();
    p.RoundedRectPath(cx - w * 0.06, h * 0.25, cx + w * 0.06, h * 0.98, w * 0.05);
    p.Fill(PropEdge(t::kClockWood));
    p.Ellipse(cx, h * 0.2, w * 0.4, w * 0.4, {255, 214, 110, 255}, PropEdge(Color32{255, 214, 110, 255}), 4);
}

// Both states use the same outline, so swapping the pictures during a clip does not shift the
// door. The knob belongs to the closed one.
void Door(Painter& p, double cx, double cy, double u, bool open) {
    const double w = p.width(), h = p.height();
    p.RoundedRectPath(cx - w * 0.4, cy - h * 0.4, cx + w * 0.4, cy + h * 0.4, w * 0.38);
    if (open) {
        p.FillOutlined({70, 50, 60, 255}, PropEdge(t::kClockWood), 4);
    } else {
        p.FillOutlined(Shade(t::kClockWood, 1.12f), PropEdge(t::kClockWood), 4);
        p.Ellipse(cx + w * 0.2, cy, w * 0.06, w * 0.06, PropEdge(t::kClockWood));
    }
}

void Bird(Painter& p, double cx, double cy, double u) {
    const double w = p.width(), h = p.height();
    p.Ellipse(cx, cy, w * 0.34, h * 0.3, t::kBird, PropEdge(t::kBird), 4);
    cairo_t* c = p.cr();
    cairo_new_path(c);
    // The beak's base at 0.3 w lies inside the body's edge of 0.34 w, so no gap shows, and its tip
    // at 0.48 w stays just within the sprite.
    cairo_move_to(c, cx + w * 0.3, cy + h * 0.06);
    cairo_line_to(c, cx + w * 0.48, cy - h * 0.02);
    cairo_line_to(c, cx + w * 0.3, cy - h * 0.1);
    cairo_close_path(c);
    p.FillOutlined({255, 150, 80, 255}, PropEdge(Color32{255, 150, 80, 255}), 3);
    p.Ellipse(cx + w * 0.1, cy + h * 0.08, w * 0.06, w * 0.06, {60, 40, 60, 255});
    p.Ellipse(cx - w * 0.1, cy - h * 0.05, w * 0.16, h * 0.12, Shade(t::kBird, 0.9f));
}

json Skeleton() {
    const float h = t::kClockHeight;
    const float faceY = -0.14f * h;
    json doc;
    // The moving parts all hang from "body", so a wobble or hop of the body carries the whole
    // clock. Door and bird share one spot, where the bird comes out.
    doc["bones"] = json::array({BoneJson("root", nullptr, 0, 0), BoneJson("body", "root", 0, 0),
                                BoneJson("pendulum", "body", 0, -0.4f * h), BoneJson("hour", "body", 0, faceY),
                                BoneJson("minute", "body", 0, faceY, -60), BoneJson("door", "body", 0, 0.2f * h),
                                BoneJson("bird", "body", 0, 0.2f * h)});
    // Listed from back to front: the pendulum swings behind the case and the hands lie on top. The
    // bird's slot starts without a picture, so it stays hidden until Click_03 shows it.
    doc["slots"] = json::array({SlotJson("Pendulum", "pendulum", "pendulum", 0), SlotJson("Case", "body", "case", 1),
                                SlotJson("Bird", "bird", nullptr, 2), SlotJson("Door", "door", "doorClosed", 3),
                                SlotJson("HourHand", "hour", "hour", 4), SlotJson("MinuteHand", "minute", "minute", 5)});
    json skin = {{"name", "clock"}, {"attachments", json::object()}};
    json& a = skin["attachments"];
    // The outer key is a slot and the inner one an attachment, the name used by the slots above
    // and by the Picture keys below. The region is the sprite painted in RegisterClockSkeleton.
    a["Pendulum"]["pendulum"] = RegionJson("Clock/pendulum");
    a["Case"]["case"] = RegionJson("Clock/case");
    a["Bird"]["bird"] = RegionJson("Clock/bird");
    a["Door"]["doorClosed"] = RegionJson("Clock/doorClosed");
    a["Door"]["doorOpen"] = RegionJson("Clock/doorOpen");
    a["HourHand"]["hour"] = RegionJson("Clock/hour");
    a["MinuteHand"]["minute"] = RegionJson("Clock/minute");
    doc["skins"] = json::array({skin});
    const float s = t::kPendulumSwing;
    // tickTock ends at the angle it began with, so it can repeat without a jump, and no click clip
    // keys the pendulum itself. In Click_01 the minute hand makes two turns (-720) while the hour
    // hand moves two marks (-60), the 12 to 1 ratio of a real clock. In Click_03 the bird appears
    // as the door opens at 0.1 and vanishes at 1.3, just before the door shuts at 1.35.
    doc["animations"] = json::array({
        AnimJson("Idle", 1.0f).Rotate("body", {{0, 0}, {1.0f, 0}}).Take(),
        AnimJson("tickTock", 1.0f).Rotate("pendulum", {{0, s}, {0.5f, -s}, {1.0f, s}}).Take(),
        // The hands spin round twice and the clock wobbles.
        AnimJson("Click_01", 1.2f)
            .Rotate("minute", {{0, 0}, {1.0f, -720}, {1.2f, -720}})
            .Rotate("hour", {{0, 0}, {1.0f, -60}, {1.2f, -60}})
            .Rotate("body", {{0, 0}, {0.2f, 6}, {0.4f, -6}, {0.6f, 4}, {0.8f, -4}, {1.2f, 0}})
            .Take(),
        // A hop off the wall.
        AnimJson("Click_02", 1.0f)
            .Move("body", {{0, 0, 0}, {0.25f, 0, 0.35f}, {0.5f, 0, 0}, {0.65f, 0, 0.12f}, {0.8f, 0, 0}, {1.0f, 0, 0}})
            .Scale("body", {{0, 1, 1}, {0.1f, 1.1f, 0.9f}, {0.3f, 0.94f, 1.08f}, {0.5f, 1.1f, 0.9f}, {0.7f, 1, 1}, {1.0f, 1, 1}})
            .Take(),
        // The cuckoo comes out, calls twice and goes back in.
        AnimJson("Click_03", 1.5f)
            .Picture("Door", {{0, "doorClosed"}, {0.1f, "doorOpen"}, {1.35f, "doorClosed"}})
            .Picture("Bird", {{0, nullptr}, {0.1f, "bird"}, {1.3f, nullptr}})
            .Move("bird", {{0, 0, -0.1f}, {0.3f, 0.05f, 0.5f}, {0.5f, 0.05f, 0.42f}, {0.7f, 0.05f, 0.52f}, {0.9f, 0.05f, 0.42f},
                           {1.3f, 0, -0.1f}, {1.5f, 0, -0.1f}})
            .Scale("bird", {{0, 0.6f, 0.6f}, {0.3f, 1.5f, 1.5f}, {1.1f, 1.5f, 1.5f}, {1.3f, 0.6f, 0.6f}})
            .Rotate("body", {{0, 0}, {0.3f, -3}, {0.7f, 3}, {1.1f, -2}, {1.5f, 0}})
            .Take(),
    });
    return doc;
}

}  // namespace

void RegisterClockSkeleton() {
    RegisterSkeletonDoc(kClockSkeleton, [] {
        // Sizes are in world units, and each pivot must match the point its painting function
        // treats as the joint. The case is centred on its pivot, so offsets from the body bone
        // equal offsets from the picture's middle.
        PaintPropSprite("Clock/case", t::kClockWidth, t::kClockHeight, {0.5f, 0.5f}, Case);
        PaintPropSprite("Clock/hour", 0.08f, 0.34f, {0.5f, 0.1f},
                        [](Painter& p, double cx, double cy, double uu) { Hand(p, cx, cy, uu, 0.95); });
        PaintPropSprite("Clock/minute", 0.06f, 0.46f, {0.5f, 0.1f},
                        [](Painter& p, double cx, double cy, double uu) { Hand(p, cx, cy, uu, 0.95); });
        PaintPropSprite("Clock/pendulum", 0.42f, 0.9f, {0.5f, 0.98f}, Pendulum);
        PaintPropSprite("Clock/doorClosed", 0.34f, 0.34f, {0.5f, 0.5f},
                        [](Painter& p, double cx, double cy, double uu) { Door(p, cx, cy, uu, false); });
        PaintPropSprite("Clock/doorOpen", 0.34f, 0.34f, {0.5f, 0.5f},
                        [](Painter& p, double cx, double cy, double uu) { Door(p, cx, cy, uu, true); });
        PaintPropSprite("Clock/bird", 0.5f, 0.4f, {0.5f, 0.5f}, Bird);
        return Skeleton().dump();
    });
}

engine::Node* BuildClock(engine::Scene& scene, engine::Vec3 position, int order) {
    // Comes before the node is created, because CreatePropNode refers to the skeleton by this
    // name.
    RegisterClockSkeleton();
    auto [clock, anim] =
        CreatePropNode(scene, "Clock", kClockSkeleton, {t::kClockWidth, t::kClockHeight}, position, order);
    auto* controller = clock->AddComponent<hairsalon::AnimatedObjectController>();
    controller->skeletonAnimation = anim;
    // Click clips are numbered from 1, so the range 1 to kClockClicks covers Click_01 and those
    // after it.
    controller->minAnimIndex = 1;
    controller->maxAnimIndex = t::kClockClicks;
    const char* clips[] = {"ClockChime1", "ClockChime2", "ClockCuckoo"};
    // Index 0 pairs "Click_01" with ClockChime1, index 2 "Click_03" with the cuckoo. kClockClicks
    // must not exceed the three names in clips, and another click needs a clip in Skeleton as well
    // as a sound here.
    for (int i = 0; i < t::kClockClicks; ++i)
        controller->animationSounds.emplace_back(AddPropSound(*clock, "Click_0" + std::to_string(i + 1), clips[i]));
    return clock;
}

}  // namespace content

/*
 * Paints a vending machine in code, describes its bones and animations as JSON, and assembles the
 * scene node that plays them. BuildVendingMachine registers the skeleton, creates the node that
 * refers to it by path, then gives the controller its animation, click range and sounds. Plain
 * strings tie the parts together: a painted sprite's name must equal the region name in the skin,
 * and a sound source's name must equal the animation it accompanies. Rename either side alone and
 * the link is lost.
 */
#include "content/props/VendingMachineProp.h"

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
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "src/presentation/VendingMachineController.h"

namespace content {
namespace {
namespace t = props_tuning;
using engine::Color32;
using json = nlohmann::json;

// Draws from back to front in fractions of the machine's size, with y growing upwards from the
// lower left corner (x0, y0). Skeleton places its bones by the same fractions, so a part moved
// here must be moved there too.
void Body(Painter& p, double cx, double cy, double u) {
    const double w = t::kMachineWidth * u, h = t::kMachineHeight * u, x0 = cx - w / 2, y0 = cy - h / 2;
    // The inset of 4 pixels leaves the outline room inside the texture.
    p.RoundedRectPath(x0 + 4, y0 + 4, x0 + w - 4, y0 + h * 0.9, w * 0.12);
    p.FillOutlined(t::kMachineBody, PropEdge(t::kMachineBody), 6);
    // The sign on top with a star, the glass full of treats, the coin panel, the tray.
    p.RoundedRectPath(x0 + w * 0.12, y0 + h * 0.8, x0 + w * 0.88, y0 + h * 0.88, w * 0.05);
    p.FillOutlined(t::kMachineTrim, PropEdge(t::kMachineTrim), 4);
    p.RoundedRectPath(x0 + w * 0.1, y0 + h * 0.34, x0 + w * 0.66, y0 + h * 0.76, w * 0.08);
    p.FillOutlined(t::kMachineGlass, PropEdge(t::kMachineBody), 5);
    // A fixed seed gives the same treats on each painting, so the machine looks alike in every
    // run.
    uint32_t seed = 17;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            // Unsigned arithmetic wraps at 32 bits by design. The colour comes from the upper
            // bits, since the low bits of such a generator repeat quickly. The first step from 17
            // gives 1579902326, whose upper half is 24107, and 24107 % 5 picks colour 2.
            seed = seed * 1103515245u + 12345u;
            const Color32 c = t::kTreatColors[(seed >> 16) % 5];
            // Columns fall at 0.2, 0.38 and 0.56 of the width, rows from 0.39 to 0.675 of the
            // height. With a radius of 0.07 of the width, the last column ends at 0.63, inside the
            // glass edge at 0.66.
            const double tx = x0 + w * (0.2 + 0.18 * col), ty = y0 + h * (0.39 + 0.095 * row);
            p.Ellipse(tx, ty, w * 0.07, w * 0.07, c, PropEdge(c), 3);
            p.Ellipse(tx - w * 0.02, ty + w * 0.025, w * 0.018, w * 0.018, {255, 255, 255, 200});
        }
    p.Ellipse(x0 + w * 0.25, y0 + h * 0.7, w * 0.04, h * 0.05, {255, 255, 255, 140});
    p.RoundedRectPath(x0 + w * 0.7, y0 + h * 0.52, x0 + w * 0.9, y0 + h * 0.76, w * 0.05);
    p.FillOutlined(Shade(t::kMachineBody, 0.9f), PropEdge(t::kMachineBody), 4);
    p.RoundedRectPath(x0 + w * 0.78, y0 + h * 0.66, x0 + w * 0.82, y0 + h * 0.73, 3);
    p.Fill({60, 60, 80, 255});
    p.RoundedRectPath(x0 + w * 0.18, y0 + h * 0.1, x0 + w * 0.62, y0 + h * 0.22, w * 0.05);
    p.FillOutlined({70, 80, 110, 255}, PropEdge(t::kMachineBody), 5);
    // Feet.
    for (double side : {0.22, 0.78}) p.RoundedRectPath(x0 + w * side - w * 0.08, y0 + 2, x0 + w * side + w * 0.08, y0 + h * 0.06, 6);
    p.Fill(PropEdge(t::kMachineBody));
    p.RoundedRectPath(x0 + w * 0.14, y0 + 2, x0 + w * 0.3, y0 + h * 0.06, 6);
    p.FillOutlined(PropEdge(t::kMachineBody), Shade(t::kMachineBody, 0.6f), 3);
    p.RoundedRectPath(x0 + w * 0.7, y0 + 2, x0 + w * 0.86, y0 + h * 0.06, 6);
    p.FillOutlined(PropEdge(t::kMachineBody), Shade(t::kMachineBody, 0.6f), 3);
}

void Wheel(Painter& p, double cx, double cy, double u) {
    // The sprite is 0.5 units, or 60 pixels, wide, so the radius is about 25 and nearly 5 pixels
    // remain around it for the outline.
    const double r = p.width() * 0.42;
    p.Ellipse(cx, cy, r, r, t::kMachineTrim, PropEdge(t::kMachineTrim), 5);
    // The upright bar makes the wheel's rotation visible; a plain disc would look still while
    // turning.
    p.RoundedRectPath(cx - r * 0.18, cy - r * 0.8, cx + r * 0.18, cy + r * 0.8, r * 0.15);
    p.Fill(Shade(t::kMachineTrim, 1.15f));
    p.Ellipse(cx, cy, r * 0.25, r * 0.25, PropEdge(t::kMachineTrim));
}

// Painted white because the animations give it its colour through the tint of the "Light" slot.
void Light(Painter& p, double cx, double cy, double u) {
    const double r = p.width() * 0.42;
    p.Ellipse(cx, cy, r, r, {255, 255, 255, 255}, {200, 200, 215, 255}, 4);
    p.Ellipse(cx - r * 0.3, cy + r * 0.3, r * 0.25, r * 0.25, {255, 255, 255, 255});
}

void Treat(Painter& p, double cx, double cy, double u, Color32 c, bool wrapped) {
    // The radius follows the height because the candy sprite is twice as wide as it is high. At 36
    // pixels high it is about 13, and the wrapper ends reach 1.7 times that, 22 pixels, within the
    // half width of 36.
    const double r = p.height() * 0.36;
    if (wrapped) {
        // The side's sign mirrors one triangle to the left and right. Both are drawn before the
        // ball, which covers their inner edges.
        for (double side : {-1.0, 1.0}) {
            cairo_t* cr = p.cr();
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * r * 0.8, cy);
            cairo_line_to(cr, cx + side * r * 1.7, cy + r * 0.6);
            cairo_line_to(cr, cx + side * r * 1.7, cy - r * 0.6);
            cairo_close_path(cr);
            p.FillOutlined(Shade(c, 1.1f), PropEdge(c), 3);
        }
    }
    p.Ellipse(cx, cy, r, r, c, PropEdge(c), 4);
    p.Ellipse(cx - r * 0.3, cy + r * 0.3, r * 0.25, r * 0.22, {255, 255, 255, 200});
}

// Click_03 shares the "treat" bone with the other clicks. Its first offset, 0.1 w and 0.85 h,
// added to the bone's -0.1 w and 0.16 h, starts the gumball in the middle just above the top at
// 1.01 h; an offset of zero is the tray.
json Skeleton() {
    const float w = t::kMachineWidth, h = t::kMachineHeight;
    json doc;
    // The body bone sits at the machine's foot, half a height below the node's centre, so
    // squashing and tilting pivot on the floor. The other bones hang from it and follow its hops.
    // The treat's -0.1 w and 0.16 h are the centre of the painted tray, which spans 0.18 to 0.62
    // across and 0.1 to 0.22 up.
    doc["bones"] = json::array({BoneJson("root", nullptr, 0, 0), BoneJson("body", "root", 0, -0.5f * h),
                                BoneJson("light", "body", 0, 0.93f * h), BoneJson("wheel", "body", 0.3f * w, 0.38f * h),
                                BoneJson("treat", "body", -0.1f * w, 0.16f * h)});
    // The "Treat" slot starts with no picture, so nothing lies in the tray until an animation's
    // Picture key shows one.
    doc["slots"] = json::array({SlotJson("Body", "body", "body", 0), SlotJson("Light", "light", "light", 1),
                                SlotJson("Wheel", "wheel", "wheel", 2), SlotJson("Treat", "treat", nullptr, 3)});
    json skin = {{"name", "machine"}, {"attachments", json::object()}};
    json& a = skin["attachments"];
    // Lifts the picture by half a height to undo the body bone's offset, which centres it on the
    // node again.
    a["Body"]["body"] = RegionJson("Vending/body", 0, 0.5f * h);
    a["Light"]["light"] = RegionJson("Vending/light");
    a["Wheel"]["wheel"] = RegionJson("Vending/wheel");
    a["Treat"]["candy"] = RegionJson("Vending/candy");
    a["Treat"]["gumball"] = RegionJson("Vending/gumball");
    // The array takes a copy of the skin, so attachments must be added before this point.
    doc["skins"] = json::array({skin});
    // A reference into doc, so each push_back below writes straight into the finished document.
    json& anims = doc["animations"] = json::array();
    // The first and last colours are equal, so the two seconds repeat without a jump.
    anims.push_back(AnimJson("Idle", 2.0f).Tint("Light", {{0, "ffe9a0ff"}, {1.0f, "fff6d8ff"}, {2.0f, "ffe9a0ff"}}).Take());
    // Two treats with their own colours: a coin goes in, the wheel turns on, the treat drops.
    const char* lights[2][2] = {{"ffd84aff", "ff8fc0ff"}, {"8fe0ffff", "b79cffff"}};
    const char* treats[2] = {"candy", "gumball"};
    // The wheel's angles chain across the three parts: the opening ends at -90, the loop makes one
    // full turn from -90 to -450, which looks the same as -90, and the end runs from -90 to -360,
    // the resting pose. Change one part's end angle and the next must start to match.
    for (int i = 0; i < 2; ++i) {
        const std::string n = "Click_0" + std::to_string(i + 1);
        anims.push_back(AnimJson(n, 0.6f)
                            .Scale("body", {{0, 1, 1}, {0.15f, 1.04f, 0.95f}, {0.35f, 0.98f, 1.03f}, {0.6f, 1, 1}})
                            .Rotate("wheel", {{0, 0}, {0.6f, -90}})
                            .Tint("Light", {{0, "ffffffff"}, {0.3f, lights[i][0]}})
                            .Take());
        anims.push_back(AnimJson(n + "_loop", 0.6f)
                            .Rotate("wheel", {{0, -90}, {0.6f, -450}})
                            .Rotate("body", {{0, 0}, {0.15f, 1.5f}, {0.3f, 0}, {0.45f, -1.5f}, {0.6f, 0}})
                            .Tint("Light", {{0, lights[i][0]}, {0.3f, lights[i][1]}, {0.6f, lights[i][0]}})
                            .Take());
        // The treat's offsets are measured from the tray: it appears 0.9 units above at 0.15 s,
        // lands at 0.45 s as the body squashes, bounces 0.08 and settles.
        anims.push_back(AnimJson(n + "_end", 1.0f)
                            .Picture("Treat", {{0, nullptr}, {0.15f, treats[i]}})
                            .Move("treat", {{0, 0, 0.9f}, {0.15f, 0, 0.9f}, {0.45f, 0, 0}, {0.6f, 0, 0.08f}, {0.75f, 0, 0}})
                            .Scale("treat", {{0, 0.4f, 0.4f}, {0.45f, 1, 1}, {0.6f, 1.1f, 0.9f}, {0.75f, 1, 1}})
                            .Scale("body", {{0, 1, 1}, {0.45f, 1.03f, 0.96f}, {0.65f, 1, 1}, {1.0f, 1, 1}})
                            .Rotate("wheel", {{0, -90}, {0.4f, -360}})
                            .Tint("Light", {{0, lights[i][1]}, {0.8f, "ffffffff"}})
                            .Take());
    }
    // The surprise: the machine hops and a gumball shoots out of the top and lands in the tray.
    anims.push_back(AnimJson("Click_03", 1.4f)
                        .Move("body", {{0, 0, 0}, {0.2f, 0, 0.3f}, {0.4f, 0, 0}, {1.4f, 0, 0}})
                        .Scale("body", {{0, 1, 1}, {0.1f, 1.06f, 0.92f}, {0.2f, 0.96f, 1.05f}, {0.45f, 1.06f, 0.93f}, {0.6f, 1, 1}})
                        .Picture("Treat", {{0, nullptr}, {0.25f, "gumball"}})
                        .Move("treat", {{0, 0.1f * w, 0.85f * h}, {0.25f, 0.1f * w, 0.85f * h}, {0.6f, -0.3f * w, 1.1f * h},
                                        {1.0f, 0, 0}, {1.15f, 0, 0.1f}, {1.3f, 0, 0}})
                        .Tint("Light", {{0, "ff8fc0ff"}, {0.3f, "8fe0ffff"}, {0.6f, "ffd84aff"}, {0.9f, "b0f0a0ff"}, {1.2f, "ffffffff"}})
                        .Take());
    return doc;
}

}  // namespace

void RegisterVendingMachineSkeleton() {
    // The callback paints the five sprites that the skin refers to, then returns the skeleton as
    // JSON text.
    RegisterSkeletonDoc(kVendingMachineSkeleton, [] {
        PaintPropSprite("Vending/body", t::kMachineWidth, t::kMachineHeight, {0.5f, 0.5f}, Body);
        PaintPropSprite("Vending/wheel", 0.5f, 0.5f, {0.5f, 0.5f}, Wheel);
        PaintPropSprite("Vending/light", 0.4f, 0.4f, {0.5f, 0.5f}, Light);
        PaintPropSprite("Vending/candy", 0.6f, 0.3f, {0.5f, 0.5f},
                        [](Painter& p, double cx, double cy, double u) {
                            // PaintPropSprite passes a painter, a centre and a scale, so the
                            // lambda fixes the colour and the wrapper here.
                            Treat(p, cx, cy, u, t::kTreatColors[0], true);
                        });
        PaintPropSprite("Vending/gumball", 0.32f, 0.32f, {0.5f, 0.5f},
                        [](Painter& p, double cx, double cy, double u) {
                            Treat(p, cx, cy, u, t::kTreatColors[3], false);
                        });
        return Skeleton().dump();
    });
}

engine::Node* BuildVendingMachine(engine::Scene& scene, engine::Vec3 position, int order) {
    // Comes before the node is created, because the node's animation component names this
    // skeleton.
    RegisterVendingMachineSkeleton();
    auto [machine, anim] = CreatePropNode(scene, "VendingMachine", kVendingMachineSkeleton,
                                          {t::kMachineWidth, t::kMachineHeight}, position, order);
    auto* controller = machine->AddComponent<hairsalon::VendingMachineController>();
    controller->skeletonAnimation = anim;
    // Clicks count from 1 to match "Click_01" to "Click_03"; keep this range in step with the
    // animations built in Skeleton.
    controller->minAnimIndex = 1;
    controller->maxAnimIndex = t::kMachineClicks;
    // Click_03 has a single entry because it has neither a loop nor an end part.
    const std::pair<const char*, const char*> sounds[] = {
        {"Click_01", "VendingCoin1"},      {"Click_01_loop", "VendingWhirr1"}, {"Click_01_end", "VendingTreat1"},
        {"Click_02", "VendingCoin2"},      {"Click_02_loop", "VendingWhirr2"}, {"Click_02_end", "VendingTreat2"},
        {"Click_03", "VendingTreat3"}};
    for (auto [name, clip] : sounds) controller->animationSounds.emplace_back(AddPropSound(*machine, name, clip));
    // This source stands apart from the "PropSounds" children and gets no clip here; the
    // controller receives it separately.
    auto* fx = engine::Node::Create("Effects", machine)->AddComponent<engine::AudioSource>();
    fx->SetOutputGroup("Effects");
    controller->effectsAudioSource = fx;
    return machine;
}

}  // namespace content

#include "content/characters/Abby.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/characters/AbbyTuning.h"
#include "content/characters/ScalpGrid.h"
#include "content/templates/StrandBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "src/hair/HairNamesSwitcher.h"
#include "src/hair/ScalpMeshCreator.h"
#include "src/salon/Character.h"

namespace content {
namespace {
namespace t = abby_tuning;
using engine::Color32;
using engine::Node;
using engine::Vec2;
using TexturePtr = std::shared_ptr<engine::Texture>;

constexpr float kR = t::kHeadRadius;

Color32 Outline(Color32 c) { return Shade(c, t::kOutline); }

Node* AddPart(Node& parent, const char* name, float x, float y) {
    Node* n = Node::Create(name, &parent);
    n->transform().SetLocalPosition({x, y, 0});
    return n;
}

// The head's disc above the hairline, in head-local units.
bool InsideScalp(Vec2 p) {
    const float reach = t::kScalpReach * kR;
    const float hairline = kR * (t::kHairlineTop - t::kHairlineDrop * (p.x / kR) * (p.x / kR));
    return p.x * p.x + p.y * p.y <= reach * reach && p.y >= hairline;
}

// --- art (generated once per run) ---

// Head square of side 2R + margin, centre in the middle.
int HeadSize() { return static_cast<int>(2 * kR * kPixelsPerUnit + 12); }

TexturePtr HeadTexture() {
    static TexturePtr tex = [] {
        const int size = HeadSize();
        const float c = size / 2.0f, r = kR * kPixelsPerUnit;
        Canvas cv(size, size);
        cv.OutlinedEllipse(c, c, r, r * 0.97f, t::kFur, Outline(t::kFur), 6);
        // Fluffy cheeks widen the lower face a little.
        for (float side : {-1.0f, 1.0f})
            cv.Ellipse(c + side * r * 0.55f, c - r * 0.42f, r * 0.36f, r * 0.30f, Shade(t::kFur, 1.02f));
        return cv.ToTexture();
    }();
    return tex;
}

TexturePtr FaceTexture() {
    static TexturePtr tex = [] {
        const int size = HeadSize();
        const float c = size / 2.0f, r = kR * kPixelsPerUnit;
        Canvas cv(size, size);
        const Color32 white{255, 255, 255, 255};
        for (float side : {-1.0f, 1.0f}) {
            const float ex = c + side * r * t::kEyeX, ey = c + r * t::kEyeY;
            cv.Ellipse(ex, ey, r * 0.13f, r * 0.17f, t::kEye);
            cv.Ellipse(ex - r * 0.04f, ey + r * 0.06f, r * 0.05f, r * 0.06f, white);
            cv.Ellipse(ex + r * 0.04f, ey - r * 0.06f, r * 0.025f, r * 0.03f, white);
            cv.Ellipse(c + side * r * 0.60f, c - r * 0.30f, r * 0.14f, r * 0.08f, t::kCheek);
            // Whiskers: long thin ellipses reaching out from the muzzle.
            for (float dy : {-0.02f, -0.10f})
                cv.Ellipse(c + side * r * 0.50f, c + r * (t::kNoseY + dy), r * 0.22f, 1.6f, Outline(t::kFur));
        }
        // The bunny mouth: a short line down from the nose that splits into two curls.
        const float my = c + r * (t::kNoseY - 0.16f);
        const Color32 mouth = Shade(t::kNose, 0.62f);
        cv.RoundedRect(c - 2, my, c + 2, c + r * (t::kNoseY - 0.04f), 2, mouth);
        for (float side : {-1.0f, 1.0f}) {
            cv.Ellipse(c + side * r * 0.075f, my, r * 0.085f, r * 0.06f, mouth);
            cv.Ellipse(c + side * r * 0.075f, my + r * 0.025f, r * 0.08f, r * 0.05f, t::kFur);
        }
        // Two front teeth.
        cv.RoundedRect(c - r * 0.075f, my - r * 0.15f, c + r * 0.075f, my - r * 0.015f, 4, Outline(t::kFur));
        cv.RoundedRect(c - r * 0.065f, my - r * 0.14f, c - 1, my - r * 0.02f, 3, white);
        cv.RoundedRect(c + 1, my - r * 0.14f, c + r * 0.065f, my - r * 0.02f, 3, white);
        return cv.ToTexture();
    }();
    return tex;
}

TexturePtr NoseTexture() {
    static TexturePtr tex = [] {
        const float w = kR * kPixelsPerUnit * 0.26f, h = w * 0.7f;
        Canvas cv(static_cast<int>(w + 8), static_cast<int>(h + 8));
        const float cx = cv.width() / 2.0f, cy = cv.height() / 2.0f;
        cv.OutlinedEllipse(cx, cy, w / 2, h / 2, t::kNose, Outline(t::kNose), 3);
        cv.Ellipse(cx - w * 0.15f, cy + h * 0.15f, w * 0.12f, h * 0.12f, {255, 230, 240, 220});
        return cv.ToTexture();
    }();
    return tex;
}

TexturePtr EarTexture() {
    static TexturePtr tex = [] {
        const float w = t::kEarWidth * kPixelsPerUnit, h = t::kEarHeight * kPixelsPerUnit;
        Canvas cv(static_cast<int>(w + 10), static_cast<int>(h + 10));
        const float cx = cv.width() / 2.0f, cy = cv.height() / 2.0f;
        cv.OutlinedEllipse(cx, cy, w / 2, h / 2, t::kFur, Outline(t::kFur), 5);
        cv.Ellipse(cx, cy + h * 0.04f, w * 0.26f, h * 0.38f, t::kInnerEar);
        return cv.ToTexture();
    }();
    return tex;
}

TexturePtr BodyTexture() {
    static TexturePtr tex = [] {
        const float w = t::kBodyWidth * kPixelsPerUnit, h = t::kBodyHeight * kPixelsPerUnit;
        Canvas cv(static_cast<int>(w + 12), static_cast<int>(h + 12));
        const float cx = cv.width() / 2.0f, y0 = 6;
        const Color32 fur = t::kFur, edge = Outline(t::kFur);
        // Feet, then the round body, then the dress over it.
        for (float side : {-1.0f, 1.0f})
            cv.OutlinedEllipse(cx + side * w * 0.22f, y0 + h * 0.07f, w * 0.17f, h * 0.07f, fur, edge, 5);
        cv.OutlinedEllipse(cx, y0 + h * 0.45f, w * 0.36f, h * 0.42f, fur, edge, 6);
        cv.RoundedRect(cx - w * 0.37f, y0 + h * 0.14f, cx + w * 0.37f, y0 + h * 0.72f, w * 0.16f, Outline(t::kDress));
        cv.RoundedRect(cx - w * 0.355f, y0 + h * 0.155f, cx + w * 0.355f, y0 + h * 0.705f, w * 0.15f, t::kDress);
        for (int i = 0; i < 9; ++i) {
            const float u = (i % 3 - 1) * w * 0.2f + (i / 3 % 2) * w * 0.1f - w * 0.05f;
            cv.Ellipse(cx + u, y0 + h * (0.26f + 0.14f * (i / 3)), w * 0.025f, w * 0.025f, t::kDressDots);
        }
        // Collar and arms resting at the sides.
        cv.OutlinedEllipse(cx, y0 + h * 0.71f, w * 0.2f, h * 0.05f, t::kDressDots, Outline(t::kDressDots), 4);
        for (float side : {-1.0f, 1.0f}) {
            cv.OutlinedEllipse(cx + side * w * 0.40f, y0 + h * 0.45f, w * 0.09f, h * 0.2f, fur, edge, 5);
            cv.Ellipse(cx + side * w * 0.40f, y0 + h * 0.29f, w * 0.06f, h * 0.04f, Shade(t::kInnerEar, 1.05f));
        }
        return cv.ToTexture();
    }();
    return tex;
}

// The scalp sprite spans the disc above the lowest hairline point; the head centre is its pivot.
constexpr float kScalpLeft = -1.6f, kScalpBottom = -0.64f, kScalpWidth = 3.2f, kScalpHeight = 2.24f;

TexturePtr ScalpTexture() {
    static TexturePtr tex = [] {
        const int w = static_cast<int>(kScalpWidth * kPixelsPerUnit), h = static_cast<int>(kScalpHeight * kPixelsPerUnit);
        Canvas cv(w, h);
        // Lighter than the hair, so dye painted on the vertices shows its own colour.
        const Color32 base = Color32::Lerp({255, 255, 255, 255}, t::kHairColor, 0.55f);
        const float reach = t::kScalpReach * kR * kPixelsPerUnit;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float px = kScalpLeft + (x + 0.5f) / kPixelsPerUnit, py = kScalpBottom + (y + 0.5f) / kPixelsPerUnit;
                const float disc = reach - std::sqrt(px * px + py * py) * kPixelsPerUnit;
                const float line = (py - kR * (t::kHairlineTop - t::kHairlineDrop * (px / kR) * (px / kR))) * kPixelsPerUnit;
                const float cover = std::clamp(0.5f + std::min(disc, line), 0.0f, 1.0f);
                if (cover > 0) cv.Blend(x, y, base, cover);
            }
        return cv.ToTexture();
    }();
    return tex;
}

void BuildScalp(Node& headBone) {
    Node* scalp = AddPart(headBone, "Abby_HairScalp", 0, 0);
    const Vec2 pivot{-kScalpLeft / kScalpWidth, -kScalpBottom / kScalpHeight};
    auto* sprite = AddSprite(*scalp, ScalpTexture(), "Default", t::kScalpOrder, pivot);
    sprite->sprite->name = "Abby_HairScalp";
    SetScalpGrid(*sprite->sprite, t::kScalpColumns, t::kScalpRows, InsideScalp);
    scalp->AddComponent<engine::MeshFilter>();
    auto* mesh = scalp->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(engine::Material::Create(ScalpTexture(), "Abby_HairScalp"));
    mesh->sortingOrder = t::kScalpOrder;
    scalp->AddComponent<hairsalon::ScalpMeshCreator>();
}

void BuildHair(Node& headBone) {
    Node* pool = AddPart(headBone, "HairPool", 0, 0);
    pool->AddComponent<hairsalon::HairNamesSwitcher>();
    int index = 0;
    auto arc = [&](int count, bool back, float radius, float fromDeg, float toDeg) {
        for (int i = 0; i < count; ++i) {
            const float f = count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f;
            const float deg = fromDeg + (toDeg - fromDeg) * f;
            const float a = deg * std::numbers::pi_v<float> / 180.0f;
            StrandSettings s;
            s.name = "Hair" + std::to_string(index++);
            s.localPosition = {radius * std::cos(a), radius * std::sin(a) * t::kRootSquash, 0};
            s.scale = t::kStrandScale;
            s.back = back;
            // Short bangs over the forehead, long locks at the sides.
            const float side = std::fabs(deg - 90.0f) / 90.0f;
            const float lock = std::clamp((side - t::kBangTo) / (t::kLockFrom - t::kBangTo), 0.0f, 1.0f);
            s.anchors = back ? t::kBackAnchors
                             : t::kBangAnchors + static_cast<int>(std::lround((t::kSideAnchors - t::kBangAnchors) * lock));
            const Color32 root = back ? Shade(t::kHairColor, t::kBackShade) : t::kHairColor;
            s.rootColor = root;
            s.tipColor = Shade(root, t::kTipLight);
            BuildStrand(*pool, s);
        }
    };
    arc(t::kBackStrands, true, t::kBackRootRadius, t::kBackFrom, t::kBackTo);
    arc(t::kFrontStrands, false, t::kFrontRootRadius, t::kFrontFrom, t::kFrontTo);
}

void BuildAbby(Node& root) {
    auto* character = root.AddComponent<hairsalon::Character>();
    character->defaultHairColor = t::kHairColor;
    character->winPosition = t::kWinPosition;
    character->winScale = t::kWinScale;
    character->headOffset = t::kHeadOffset;
    character->faceOffset = t::kFaceOffset;
    character->noseOffset = t::kNoseOffset;

    Node* body = AddPart(root, "Body", 0, t::kBodyY);
    AddSprite(*body, BodyTexture(), "Default", t::kBodyOrder);

    // The head's parts that move with it; the scalp finds "Head" and "HairPool" beside itself.
    Node* headBone = AddPart(root, "HeadBone", t::kHeadX, t::kHeadY);
    for (float side : {-1.0f, 1.0f}) {
        Node* ear = AddPart(*headBone, side < 0 ? "EarL" : "EarR", side * t::kEarX * kR, t::kEarY * kR);
        ear->transform().SetLocalEulerAngles({0, 0, -side * t::kEarLean});
        AddSprite(*ear, EarTexture(), "Default", t::kEarOrder, {0.5f, 0.08f});
    }
    Node* head = AddPart(*headBone, "Head", 0, 0);
    AddSprite(*head, HeadTexture(), "Default", t::kHeadOrder);
    BuildScalp(*headBone);
    BuildHair(*headBone);

    // Face and nose sit on the character node, where the accessories look for them.
    Node* face = AddPart(root, "Face", t::kHeadX, t::kHeadY);
    AddSprite(*face, FaceTexture(), "Default", t::kFaceOrder);
    Node* nose = AddPart(root, "Nose", t::kHeadX, t::kHeadY + kR * t::kNoseY);
    AddSprite(*nose, NoseTexture(), "Default", t::kNoseOrder);
}

}  // namespace

void RegisterAbby() { engine::Resources::RegisterTemplate("Characters/Abby", BuildAbby); }

}  // namespace content

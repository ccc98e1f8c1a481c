#include "content/characters/CharacterHair.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/characters/CharacterLook.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/ScalpGrid.h"
#include "content/templates/StrandBuilder.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "src/hair/HairNamesSwitcher.h"
#include "src/hair/ScalpMeshCreator.h"

namespace content {
namespace {
namespace t = character_tuning;
using engine::Color32;
using engine::Node;
using engine::Vec2;
using TexturePtr = std::shared_ptr<engine::Texture>;

// Cells across and down the scalp sprite (a few hundred vertices after clipping).
constexpr int kScalpColumns = 26, kScalpRows = 14;

// The scalp's box, head-local units: the disc's width, from just under the lowest hairline point.
struct ScalpBox {
    float left, bottom, width, height;
};

ScalpBox BoxOf(const CharacterLook& l) {
    const auto& h = l.hair;
    const float half = h.scalpReach * l.head.radius + 0.04f;
    const float bottom = std::max(-half, l.head.radius * (h.hairlineTop - h.hairlineDrop) - 0.19f);
    return {-half, bottom, 2 * half, half - bottom};
}

// Coverage of the scalp at a head-local point: the disc above the hairline, its edge soft over
// one pixel at `pixelsPerUnit`.
float ScalpCover(const CharacterLook& l, Vec2 p, float pixelsPerUnit) {
    const float R = l.head.radius, reach = l.hair.scalpReach * R;
    const float hairline = R * (l.hair.hairlineTop - l.hair.hairlineDrop * (p.x / R) * (p.x / R));
    const float disc = (reach - std::sqrt(p.x * p.x + p.y * p.y)) * pixelsPerUnit;
    const float line = (p.y - hairline) * pixelsPerUnit;
    return std::clamp(0.5f + std::min(disc, line), 0.0f, 1.0f);
}

TexturePtr ScalpTexture(const CharacterLook& l) {
    static std::map<std::string, TexturePtr> made;
    TexturePtr& tex = made[l.name];
    if (tex) return tex;
    const ScalpBox b = BoxOf(l);
    const int w = static_cast<int>(b.width * kPixelsPerUnit), h = static_cast<int>(b.height * kPixelsPerUnit);
    Canvas cv(w, h);
    // White: the scalp's colour is all in its vertices (the hair's own on a clean head, or a dye),
    // so washing and growing, which paint it back to the hair's colour, leave a clean head as it is.
    const Color32 base{255, 255, 255, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vec2 p{b.left + (x + 0.5f) / kPixelsPerUnit, b.bottom + (y + 0.5f) / kPixelsPerUnit};
            if (const float cover = ScalpCover(l, p, kPixelsPerUnit); cover > 0) cv.Blend(x, y, base, cover);
        }
    tex = cv.ToTexture();
    return tex;
}

Node* AddPart(Node& parent, const std::string& name) { return Node::Create(name, &parent); }

}  // namespace

void BuildScalp(Node& headBone, const CharacterLook& l) {
    const std::string name = l.name + "_HairScalp";
    Node* scalp = AddPart(headBone, name);
    const ScalpBox b = BoxOf(l);
    const Vec2 pivot{-b.left / b.width, -b.bottom / b.height};
    auto* sprite = AddSprite(*scalp, ScalpTexture(l), "Default", t::kScalpOrder, pivot);
    sprite->sprite->name = name;
    SetScalpGrid(*sprite->sprite, kScalpColumns, kScalpRows, [&l](Vec2 p) { return ScalpCover(l, p, 1e4f) >= 0.5f; });
    scalp->AddComponent<engine::MeshFilter>();
    auto* mesh = scalp->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(engine::Material::Create(ScalpTexture(l), name));
    mesh->sortingOrder = t::kScalpOrder;
    scalp->AddComponent<hairsalon::ScalpMeshCreator>();
}

void BuildHair(Node& headBone, const CharacterLook& l) {
    const CharacterLook::Hair& h = l.hair;
    const float R = l.head.radius;
    Node* pool = AddPart(headBone, "HairPool");
    pool->AddComponent<hairsalon::HairNamesSwitcher>();
    int index = 0;
    auto arc = [&](int count, bool back, float radius, float fromDeg, float toDeg) {
        for (int i = 0; i < count; ++i) {
            const float f = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
            const float deg = fromDeg + (toDeg - fromDeg) * f;
            const float a = deg * std::numbers::pi_v<float> / 180.0f;
            StrandSettings s;
            s.name = "Hair" + std::to_string(index++);
            s.localPosition = {radius * R * std::cos(a), radius * R * std::sin(a) * h.rootSquash, 0};
            s.scale = h.scale;
            s.back = back;
            s.textureType = h.textureType;
            s.textureLength = h.textureLength;
            // Short bangs by the parting, long locks at the sides (a quarter turn away).
            const float side = std::fabs(deg - h.parting) / 90.0f;
            const float lock = std::clamp((side - h.bangTo) / (h.lockFrom - h.bangTo), 0.0f, 1.0f);
            s.anchors = back ? h.backAnchors
                             : h.bangAnchors + static_cast<int>(std::lround((h.sideAnchors - h.bangAnchors) * lock));
            s.ribbonPoints = t::kRibbonPointsPerLink * (s.anchors - 1);
            const Color32 root = back ? Shade(l.hairColor, t::kBackShade) : l.hairColor;
            s.rootColor = root;
            s.tipColor = Shade(root, t::kTipLight);
            BuildStrand(*pool, s);
        }
    };
    arc(h.backStrands, true, h.backRadius, h.backFrom, h.backTo);
    arc(h.frontStrands, false, h.frontRadius, h.frontFrom, h.frontTo);
}

}  // namespace content

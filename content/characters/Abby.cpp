/*
 * Builds the character Abby as a node tree and registers the builder as a template. `BuildAbby`
 * puts the settings on the root, starts the skeleton, hangs scalp and hair from a node that
 * follows the skull, then adds face, nose, dress-up loader and sounds. The scalp's picture, its
 * grid test and the hair roots share head-local units with the head's centre at the origin, so
 * they line up without further offsets.
 */
#include "content/characters/Abby.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/characters/AbbySkeleton.h"
#include "content/characters/AbbyTuning.h"
#include "content/characters/CharacterClothes.h"
#include "content/characters/ScalpGrid.h"
#include "content/sounds/SceneSounds.h"
#include "content/templates/StrandBuilder.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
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
#include "src/presentation/DynamicAnimationsController.h"
#include "src/salon/state/Character.h"

namespace content {
namespace {
namespace t = abby_tuning;
using engine::Color32;
using engine::Node;
using engine::Vec2;
using TexturePtr = std::shared_ptr<engine::Texture>;

constexpr float kR = t::kHeadRadius;


Node* AddPart(Node& parent, const char* name, float x, float y) {
    Node* n = Node::Create(name, &parent);
    n->transform().SetLocalPosition({x, y, 0});
    return n;
}

// The head's disc above the hairline, in head-local units.
bool InsideScalp(Vec2 p) {
    const float reach = t::kScalpReach * kR;
    // The hairline is a parabola: kR * kHairlineTop at x 0, and kHairlineDrop head radii lower at
    // x = kR. `ScalpTexture` repeats the formula, so change both together or grid and picture part
    // ways.
    const float hairline = kR * (t::kHairlineTop - t::kHairlineDrop * (p.x / kR) * (p.x / kR));
    return p.x * p.x + p.y * p.y <= reach * reach && p.y >= hairline;
}

// --- art (generated once per run) ---

// The scalp sprite spans the disc above the lowest hairline point; the head centre is its pivot.
constexpr float kScalpLeft = -1.6f, kScalpBottom = -0.64f, kScalpWidth = 3.2f, kScalpHeight = 2.24f;

TexturePtr ScalpTexture() {
    static TexturePtr tex = [] {
        // 320 by 224 pixels, covering x from -1.6 to 1.6 and y from -0.64 to 1.6. These bounds are
        // not derived from kR, so a larger head or reach needs them widened too.
        const int w = static_cast<int>(kScalpWidth * kPixelsPerUnit), h = static_cast<int>(kScalpHeight * kPixelsPerUnit);
        Canvas cv(w, h);
        // Lighter than the hair, so dye painted on the vertices shows its own colour.
        const Color32 base = Color32::Lerp({255, 255, 255, 255}, t::kHairColor, 0.55f);
        const float reach = t::kScalpReach * kR * kPixelsPerUnit;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float px = kScalpLeft + (x + 0.5f) / kPixelsPerUnit, py = kScalpBottom + (y + 0.5f) / kPixelsPerUnit;
                // `disc` and `line` tell how many pixels the point lies inside each border,
                // negative outside. Adding 0.5 to the smaller gives a soft edge: 0.2 inside covers
                // 0.7, and 0.5 outside covers nothing.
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
    // The head centre as a fraction of the picture, 0.5 across and about 0.286 up, so it lands on
    // the node's origin.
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
    // Runs on across both arcs, so names stay unique in the pool: back strands take the first
    // numbers, front ones follow.
    int index = 0;
    auto arc = [&](int count, bool back, float radius, float fromDeg, float toDeg) {
        for (int i = 0; i < count; ++i) {
            // Spaces the strands evenly with both ends included: 5 strands from 0 to 180 degrees
            // stand at 0, 45, 90, 135 and 180. A lone strand goes to the middle, which also avoids
            // dividing by zero.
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
            // `side` is 0 at the crown (90 degrees) and 1 at 0 or 180. Up to kBangTo a front
            // strand gets kBangAnchors, from kLockFrom on kSideAnchors, and in between a rounded
            // blend. The two limits must differ, as their gap is the divisor.
            const float lock = std::clamp((side - t::kBangTo) / (t::kLockFrom - t::kBangTo), 0.0f, 1.0f);
            s.anchors = back ? t::kBackAnchors
                             : t::kBangAnchors + static_cast<int>(std::lround((t::kSideAnchors - t::kBangAnchors) * lock));
            const Color32 root = back ? Shade(t::kHairColor, t::kBackShade) : t::kHairColor;
            s.rootColor = root;
            // Taken from the strand's own root colour, so the tips of back strands carry
            // kBackShade too.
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

    RegisterAbbySkeleton();
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>(
        engine::SkeletonAnimation::Settings{.skeletonData = kAbbySkeleton, .skins = {"abby"}});
    // On failure the root keeps its Character and skeleton components but gets no head, hair,
    // dress-up loader or sounds.
    if (!skeleton->Initialize()) return;
    // The hair hangs from the head bone: "HeadBone" holds the scalp, the hair pool and the "Head"
    // anchor; "Face" and "Nose" sit beside it on the character, all following the head.
    Node* headBone = AddPart(root, "HeadBone", t::kHeadX, t::kHeadY);
    skeleton->Follow(*headBone, "skull");
    AddPart(*headBone, "Head", 0, 0);
    BuildScalp(*headBone);
    BuildHair(*headBone);
    skeleton->Follow(*AddPart(root, "Face", t::kHeadX, t::kHeadY), "head");
    // The nose's start height above the head is passed to `Follow` again as its offset from the
    // bone.
    skeleton->Follow(*AddPart(root, "Nose", t::kHeadX, t::kHeadY + kR * t::kNoseY), "head", {0, kR * t::kNoseY});

    AddDressUpLoader(root);
    Node* sounds = BuildCharacterSounds(root);
    auto* animations = root.AddComponent<hairsalon::DynamicAnimationsController>();
    animations->characterAnimator = skeleton;
    // The controller takes its idle sounds from the sources found under the sounds node, so the
    // sounds must be built first.
    for (engine::AudioSource* s : sounds->GetComponentsInChildren<engine::AudioSource>(true))
        animations->idleSounds.emplace_back(s);
}

}  // namespace

void RegisterAbby() { engine::Resources::RegisterTemplate("Characters/Abby", BuildAbby); }

}  // namespace content

/*
 * Builds a scene with a painted head and shoulders and two arcs of hair strands that the finger
 * can pull. The texture functions paint the pictures, and Build places them and hangs the strands
 * under a pool node that is a child of the head, so root positions are measured from the head's
 * centre. Strand shape and colour come from the tuning header, and draw orders are assigned once
 * both arcs exist.
 */
#include "content/scenes/StrandLab.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"
#include "content/dev/FingerPull.h"
#include "content/scenes/StrandLabTuning.h"
#include "content/templates/StrandBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "src/hair/HairStats.h"

namespace content {
namespace {
namespace t = strandlab_tuning;
using engine::Color32;
using engine::Node;

std::shared_ptr<engine::Texture> FaceTexture() {
    const float r = t::kHeadRadius * kPixelsPerUnit;
    const int size = static_cast<int>(2 * r + 8);
    const float c = size / 2.0f;
    Canvas cv(size, size);
    cv.OutlinedEllipse(c, c, r, r * 0.96f, t::kSkin, Shade(t::kSkin, 0.78f), 6);
    const Color32 eye{60, 44, 70, 255};
    for (float side : {-1.0f, 1.0f}) {
        cv.Ellipse(c + side * r * 0.36f, c - r * 0.05f, r * 0.11f, r * 0.14f, eye);
        cv.Ellipse(c + side * r * 0.36f - r * 0.03f, c + r * 0.01f, r * 0.035f, r * 0.045f, {255, 255, 255, 255});
        cv.Ellipse(c + side * r * 0.58f, c - r * 0.30f, r * 0.12f, r * 0.07f, {255, 160, 170, 150});
    }
    cv.Ellipse(c, c - r * 0.30f, r * 0.09f, r * 0.065f, Shade(t::kSkin, 0.7f));
    // A small smile: two overlapping ellipses leave a crescent.
    cv.Ellipse(c, c - r * 0.50f, r * 0.17f, r * 0.10f, {200, 90, 100, 255});
    // Order matters: the skin ellipse spans -0.53r to -0.37r and hides all but the lower edge of
    // the mouth, which spans -0.60r to -0.40r.
    cv.Ellipse(c, c - r * 0.45f, r * 0.19f, r * 0.08f, t::kSkin);
    return cv.ToTexture();
}

std::shared_ptr<engine::Texture> ShouldersTexture() {
    Canvas cv(520, 260);
    const Color32 shirt{120, 196, 178, 255};
    // Starting at -120 puts the lower rounded corners below the canvas, so the shirt is cut off
    // flat at the bottom.
    cv.RoundedRect(4, -120, 516, 250, 120, Shade(shirt, 0.8f));
    cv.RoundedRect(10, -120, 510, 244, 114, shirt);
    cv.RoundedRect(200, 150, 320, 262, 40, Shade(t::kSkin, 0.92f));
    return cv.ToTexture();
}

std::shared_ptr<engine::Texture> BackgroundTexture() {
    Canvas cv(192, 108);
    cv.VerticalGradient(t::kBackgroundBottom, t::kBackgroundTop);
    return cv.ToTexture();
}

void Build(engine::Scene& scene) {
    AddMainCamera(scene, t::kBackgroundTop);

    Node* bg = scene.CreateNode("Background");
    bg->transform().SetLocalScale({10, 10, 1});
    AddSprite(*bg, BackgroundTexture(), "Background", 0);

    Node* body = scene.CreateNode("Shoulders");
    body->transform().SetLocalPosition({t::kHeadX, t::kHeadY - t::kHeadRadius - 1.0f, 0});
    AddSprite(*body, ShouldersTexture(), "Default", 55);

    Node* head = scene.CreateNode("Head");
    head->transform().SetLocalPosition({t::kHeadX, t::kHeadY, 0});
    AddSprite(*head, FaceTexture(), "Default", 60);

    Node* pool = Node::Create("HairPool", head);
    auto* pull = pool->AddComponent<FingerPull>();
    pull->strength = t::kPullStrength;
    pull->radius = t::kPullRadius;

    std::vector<Node*> strands;
    auto addArc = [&](int count, bool back, float radius, float fromDeg, float toDeg) {
        for (int i = 0; i < count; ++i) {
            // A single strand goes to the middle of the arc, which also avoids dividing by zero.
            float f = count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f;
            float deg = fromDeg + (toDeg - fromDeg) * f;
            float a = deg * std::numbers::pi_v<float> / 180.0f;
            StrandSettings s;
            s.name = std::string(back ? "Back" : "Front") + std::to_string(i);
            // Angles run from the right over the top, with 90 at the crown; there a front root
            // sits at 1.32 * 0.92, about 1.21 up, inside the head's outline.
            s.localPosition = {radius * std::cos(a), radius * std::sin(a) * 0.92f, 0};
            s.scale = t::kStrandScale;
            s.back = back;
            // Short bangs in the middle, long locks at the sides.
            float side = std::fabs(deg - 90.0f) / 90.0f;
            // With the current tuning the outermost front strand (28 degrees) gets 5 +
            // lround(6.49) = 11 anchors and the two middle ones get 6.
            s.anchors = back ? t::kBackAnchors
                             : t::kBangAnchors + static_cast<int>(std::lround((t::kSideAnchors - t::kBangAnchors) *
                                                                              std::pow(side, 0.8f) * 1.25f));
            s.anchors = std::clamp(s.anchors, 3, 13);
            Color32 root = t::kHairColors[static_cast<size_t>(i) % std::size(t::kHairColors)];
            s.rootColor = back ? Shade(root, 0.85f) : root;
            // Taken from the unshaded colour, so back and front strands of the same colour share
            // one tip colour.
            s.tipColor = Shade(root, 1.35f);
            strands.push_back(BuildStrand(*pool, s));
        }
    };
    addArc(t::kBackStrands, true, t::kBackRootRadius, 8, 172);
    addArc(t::kFrontStrands, false, t::kFrontRootRadius, 28, 152);
    // Needs the complete list, back strands first, so it runs after both arcs.
    hairsalon::HairStats::AssignDrawOrders(strands);
}
}  // namespace

void RegisterStrandLab() { engine::SceneManager::Register("StrandLab", Build); }

}  // namespace content

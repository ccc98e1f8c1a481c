/*
 * Shortens or dyes the hair near the pointer when a key goes down. Update turns the pointer into a
 * world position and hands it to Cut or Paint, which both walk the shared list
 * HairStats::hairCreators and pick strands with UnderFinger. Cut changes the scales of the chain
 * nodes and has the strand recalculate itself, while Paint changes the strand colours and the
 * shared scalp colours.
 */
#include "content/dev/HairEditKeys.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "src/hair/HairBehaviourController.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairStats.h"

namespace content {
namespace {

using hairsalon::HairCreator;
using hairsalon::HairStats;

// The strand's chain below its node: "Root", "1", "2", ...
template <class Fn>
void ForEachChainNode(engine::Node& strand, Fn&& fn) {
    // Follows the first child at each level, so siblings further along are not visited. A strand
    // without children makes no calls.
    for (engine::Node* n = strand.childCount() > 0 ? strand.GetChild(0) : nullptr; n;
         n = n->childCount() > 0 ? n->GetChild(0) : nullptr)
        fn(*n);
}

// One chain node within the radius is enough, the root included, and the whole strand then counts
// as touched. Squared lengths avoid a square root per node.
bool UnderFinger(HairCreator& hc, engine::Vec2 finger, float radius) {
    bool near = false;
    ForEachChainNode(hc.node(), [&](engine::Node& n) {
        near = near || (n.transform().position().xy() - finger).SqrLength() <= radius * radius;
    });
    return near;
}

}  // namespace

void HairEditKeys::Update() {
    const bool cut = engine::Input::GetKeyDown("C"), paint = engine::Input::GetKeyDown("P");
    if (!cut && !paint) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vec2 screen = engine::Input::mousePosition();
    const engine::Vec2 finger = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    // With both keys down in the same frame the cut comes first, and Paint picks its strands
    // afresh.
    if (cut) Cut(finger);
    if (paint) Paint(finger);
}

void HairEditKeys::Cut(engine::Vec2 finger) {
    int count = 0;
    for (const auto& ref : HairStats::hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc || !hc->node().activeInHierarchy() || !UnderFinger(*hc, finger, radius)) continue;
        ForEachChainNode(hc->node(), [&](engine::Node& n) {
            // The root keeps its scale; the points below it carry the length factors.
            if (n.name == "Root") return;
            // The x scale stands for all three axes, so the result is uniform: with the factor
            // 0.5, a scale of 0.8 becomes 0.4 on each axis.
            const float s = n.transform().localScale().x * cutFactor;
            n.transform().SetLocalScale({s, s, s});
        });
        // The point count, colours and mass were worked out for the old scales, so they are
        // renewed after the whole chain has been changed.
        hc->RecalculateCurrentPointsCount();
        hc->RecalculateColors();
        hc->RecalculateMass();
        ++count;
    }
    engine::Log::Info("HairEditKeys: shortened " + std::to_string(count) + " strands");
}

void HairEditKeys::Paint(engine::Vec2 finger) {
    int count = 0;
    for (const auto& ref : HairStats::hairCreators) {
        HairCreator* hc = ref.get();
        if (!hc || !hc->node().activeInHierarchy() || !UnderFinger(*hc, finger, radius)) continue;
        // At strength 0.85 a channel of 255 moving towards 84 ends near 110, and pressing again
        // brings it closer still.
        for (engine::Color32& c : hc->colors) c = engine::Color32::Lerp(c, dye, dyeStrength);
        ++count;
    }
    int scalpVertices = 0;
    engine::MeshFilter* scalp = HairStats::hairScalp.get();
    auto& colors = hairsalon::HairBehaviourController::scalpColors;
    // Colours are matched to vertices by index, so the scalp is left alone unless both lists have
    // the same length.
    if (scalp && scalp->mesh && colors.size() == scalp->mesh->vertices().size()) {
        const auto& vertices = scalp->mesh->vertices();
        for (size_t i = 0; i < vertices.size(); ++i) {
            // Mesh vertices are local to the scalp, while the finger and the radius are in world
            // units.
            const engine::Vec2 p = scalp->transform().TransformPoint(vertices[i]).xy();
            const float d2 = (p - finger).SqrLength();
            // The weight reaches 1 at a third of the radius, is 0.5 at two thirds and 0 at the
            // edge.
            if (d2 > radius * radius) continue;
            // Full colour at the finger, fading out towards the edge of its reach.
            colors[i] = engine::Color32::Lerp(colors[i], dye, 1.5f * (1.0f - std::sqrt(d2) / radius));
            ++scalpVertices;
        }
        // The colours were changed in the shared list itself, so the list and the mesh hold the
        // same dye afterwards.
        scalp->mesh->SetColors(colors);
    }
    engine::Log::Info("HairEditKeys: dyed " + std::to_string(count) + " strands and " + std::to_string(scalpVertices) +
                      " scalp vertices");
}

}  // namespace content

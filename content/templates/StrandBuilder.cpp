/*
 * Assembles a complete hair strand under a parent node from a settings record: rendering parts,
 * bounce animation, hair components, path, root, sparkles and colours. The order matters, because
 * later steps read what earlier ones made: the sparkles need the root, and the colours need the
 * point count. A world batch stays open until the function returns, so components wake only once
 * all of this is in place.
 */
#include "content/templates/StrandBuilder.h"

#include "content/art/HairTextures.h"
#include "content/templates/ToolParticles.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "src/hair/HairCreator.h"
#include "src/hair/HairLayerSwitcher.h"
#include "src/hair/HairPathCreator.h"
#include "src/hair/HairPointsPlacer.h"

namespace content {

using namespace hairsalon;

namespace {

// Points that carry sparkles; the grower plays those of these names, a new texture all of a strand's.
constexpr const char* kSparklePoints[] = {"2", "4", "6", "8"};

// "Bounce": a new texture makes the strand stretch and spring back (HairCreator sets the
// trigger as the new picture fades in); `scale` is the strand's own.
void AddBounce(engine::Animator& animator, float scale) {
    auto clip = engine::AnimationClip::Create(std::string(HairCreator::bounce), 0.45f);
    // Keys hold absolute scales, so the strand's own scale is multiplied in; without it a strand
    // would jump to size 1. At scale 0.5 the stretch peaks at 0.53 by 0.55, dips to 0.49 by 0.475
    // and ends at 0.5 again.
    clip->AddTrack(engine::AnimatedProperty::LocalScale).keys = {{0, {scale, scale, 1}},
                                                                 {0.12f, {scale * 1.06f, scale * 1.1f, 1}},
                                                                 {0.26f, {scale * 0.98f, scale * 0.95f, 1}},
                                                                 {0.45f, {scale, scale, 1}}};
    animator.AddState("Idle");
    animator.AddState(std::string(HairCreator::bounce), clip);
    animator.AddTransition({"", std::string(HairCreator::bounce),
                            {{engine::AnimatorCondition::Kind::Trigger, std::string(HairCreator::bounce)}}});
    // With no condition on the way back, returning to Idle needs no second trigger.
    animator.AddTransition({std::string(HairCreator::bounce), "Idle", {}, true, 1.0f});
}

// Walks down from the root through first children only, so the next link must stay child 0 of each
// point. A chain that ends before point 8 simply gets fewer sparkles, and a strand without a root
// gets none.
void AddSparkles(engine::Node& strand) {
    engine::Node* root = strand.FindChild("Root");
    for (engine::Node* p = root; p; p = p->childCount() > 0 ? p->GetChild(0) : nullptr)
        for (const char* name : kSparklePoints)
            if (p->name == name) AddStrandSparkles(*p);
}

}  // namespace

engine::Node* BuildStrand(engine::Node& parent, const StrandSettings& s) {
    // Everything is wired before any component wakes, as a stored strand would be.
    engine::World::Batch batch;
    engine::Node* strand = engine::Node::Create(s.name, &parent);
    strand->transform().SetLocalPosition(s.localPosition);
    strand->transform().SetLocalScale({s.scale, s.scale, 1});
    strand->AddComponent<engine::MeshFilter>();
    strand->AddComponent<engine::MeshRenderer>();
    strand->AddComponent<engine::SortingGroup>();
    AddBounce(*strand->AddComponent<engine::Animator>(), s.scale);

    auto* creator = strand->AddComponent<HairCreator>();
    creator->shortMaterials = HairTextures::Materials(HairLength::Short);
    creator->mediumMaterials = HairTextures::Materials(HairLength::Medium);
    creator->longMaterials = HairTextures::Materials(HairLength::Long);
    // Zero or less keeps the component's own default count.
    if (s.ribbonPoints > 0) creator->initialPointsCount = s.ribbonPoints;
    creator->chosenTextureType = s.textureType;
    creator->chosenTextureLength = s.textureLength;

    strand->AddComponent<HairPointsPlacer>();
    auto* switcher = strand->AddComponent<HairLayerSwitcher>();
    switcher->isBackHair = s.back;
    switcher->isBraid = s.braid;

    auto* pathCreator = strand->AddComponent<HairPathCreator>();
    // Both values are set before CreatePath so that it can use them.
    pathCreator->anchorPointsCount = s.anchors;
    pathCreator->distanceBetweenAnchorPoints = s.spacing;
    pathCreator->CreatePath();
    // Must come before AddSparkles, which looks the root up by name.
    strand->GetComponent<HairPointsPlacer>()->EnsureRoot();
    AddSparkles(*strand);

    // The colours are part of the stored strand: a gradient from root to tip.
    creator->RecalculateCurrentPointsCount();
    // Read only after the recalculation above, as the count sizes the colour array.
    const int n = creator->maxPointsCount;
    creator->colors.resize(static_cast<size_t>(2 * n));
    for (int i = 0; i < n; ++i) {
        // Five points blend at 0, 0.25, 0.5, 0.75 and 1. A single point takes the root colour,
        // which also avoids dividing by zero.
        engine::Color32 c = engine::Color32::Lerp(s.rootColor, s.tipColor, n > 1 ? static_cast<float>(i) / (n - 1) : 0);
        // Each point owns two neighbouring entries, 2i and 2i + 1, with the same colour, so the
        // gradient runs only along the strand.
        creator->colors[static_cast<size_t>(2 * i)] = c;
        creator->colors[static_cast<size_t>(2 * i + 1)] = c;
    }
    creator->colorsCreated = true;
    return strand;
}

}  // namespace content

#include "content/templates/StrandBuilder.h"

#include "content/art/HairTextures.h"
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

engine::Node* BuildStrand(engine::Node& parent, const StrandSettings& s) {
    // Everything is wired before any component wakes, as a stored strand would be.
    engine::World::Batch batch;
    engine::Node* strand = engine::Node::Create(s.name, &parent);
    strand->transform().SetLocalPosition(s.localPosition);
    strand->transform().SetLocalScale({s.scale, s.scale, 1});
    strand->AddComponent<engine::MeshFilter>();
    strand->AddComponent<engine::MeshRenderer>();
    strand->AddComponent<engine::SortingGroup>();
    strand->AddComponent<engine::Animator>();

    auto* creator = strand->AddComponent<HairCreator>();
    creator->shortMaterials = HairTextures::Materials(HairLength::Short);
    creator->mediumMaterials = HairTextures::Materials(HairLength::Medium);
    creator->longMaterials = HairTextures::Materials(HairLength::Long);
    creator->chosenTextureType = s.textureType;
    creator->chosenTextureLength = s.textureLength;

    strand->AddComponent<HairPointsPlacer>();
    auto* switcher = strand->AddComponent<HairLayerSwitcher>();
    switcher->isBackHair = s.back;
    switcher->isBraid = s.braid;

    auto* pathCreator = strand->AddComponent<HairPathCreator>();
    pathCreator->anchorPointsCount = s.anchors;
    pathCreator->distanceBetweenAnchorPoints = s.spacing;
    pathCreator->CreatePath();
    strand->GetComponent<HairPointsPlacer>()->EnsureRoot();

    // The colours are part of the stored strand: a gradient from root to tip.
    creator->RecalculateCurrentPointsCount();
    const int n = creator->maxPointsCount;
    creator->colors.resize(static_cast<size_t>(2 * n));
    for (int i = 0; i < n; ++i) {
        engine::Color32 c = engine::Color32::Lerp(s.rootColor, s.tipColor, n > 1 ? static_cast<float>(i) / (n - 1) : 0);
        creator->colors[static_cast<size_t>(2 * i)] = c;
        creator->colors[static_cast<size_t>(2 * i + 1)] = c;
    }
    creator->colorsCreated = true;
    return strand;
}

}  // namespace content

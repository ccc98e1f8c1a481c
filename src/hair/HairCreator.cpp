/*
 * Turns a strand's path into a ribbon mesh: each sampled path point becomes a pair of vertices,
 * and each gap between pairs two triangles. The node chain's scales set the point count, which
 * sizes the vertex, triangle, texture coordinate and colour arrays, so count, arrays, colours and
 * mesh have to be refreshed in that order. UpdateHair takes the count as it stands; after a change
 * of node scale, RecalculateCurrentPointsCount must run first. A texture change runs as two
 * chained sequences that fade the material's tint out, swap the picture and fade back in.
 */
#include "src/hair/HairCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "src/hair/HairLayerSwitcher.h"
#include "src/hair/HairPath.h"
#include "src/hair/HairPathCreator.h"
#include "src/salon/state/Character.h"

namespace hairsalon {

using engine::Color32;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

void HairCreator::OnEnable() {
    materials.assign(TOTAL_MATERIAL_SIZES, std::vector<MaterialPtr>(shortMaterials.size()));
    PopulateMaterials();
    meshRenderer = GetComponent<engine::MeshRenderer>();
    InitializeHairData();
    if (MaterialPtr m = ChosenMaterial())
        if (auto* r = meshRenderer.get()) r->SetSharedMaterial(m);
}

// Row by length class, column by texture type. An index outside the table, or a slot with no
// material, gives null, which callers test before touching the renderer.
HairCreator::MaterialPtr HairCreator::ChosenMaterial() const {
    if (chosenTextureLength < 0 || chosenTextureLength >= static_cast<int>(materials.size())) return nullptr;
    const auto& row = materials[static_cast<size_t>(chosenTextureLength)];
    if (chosenTextureType < 0 || chosenTextureType >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(chosenTextureType)];
}

void HairCreator::PopulateMaterials() {
    // The short list sets the number of columns. With 3 short and 2 medium materials,
    // materials[1][2] is null; a fourth long one would be left out.
    const std::vector<MaterialPtr>* rows[TOTAL_MATERIAL_SIZES] = {&shortMaterials, &mediumMaterials, &longMaterials};
    for (size_t j = 0; j < shortMaterials.size(); ++j)
        for (int r = 0; r < TOTAL_MATERIAL_SIZES; ++r)
            materials[static_cast<size_t>(r)][j] = j < rows[r]->size() ? (*rows[r])[j] : nullptr;
}

void HairCreator::Start() {
    if (auto* character = node().GetComponentInParent<Character>()) initialColor = character->defaultHairColor;
    hairAnimator = GetComponent<engine::Animator>();
    backHairColor = {110, 110, 110, 128};
    frontHairColor = currentMaterialColor = {128, 128, 128, 128};
    particleSystems.clear();
    sparkleSystems.clear();
    for (auto* ps : node().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particleSystems.emplace_back(ps);
        const std::string& n = ps->node().name;
        if ((n == "2" || n == "4" || n == "6" || n == "8") && !ps->isPlaying()) sparkleSystems.emplace_back(ps);
    }
    hairLayerSwitcher = GetComponent<HairLayerSwitcher>();
    // Each strand gets its own copy, because the tint and picture written later would otherwise
    // show on every strand sharing the material.
    if (MaterialPtr m = ChosenMaterial())
        if (auto* r = meshRenderer.get()) r->SetSharedMaterial(m->Clone());
    if (auto* s = hairLayerSwitcher.get()) isBackHair = s->isBackHair;
    if (engine::Material* m = CurrentRendererMaterial())
        m->SetColor32(tintColor, isBackHair ? backHairColor : frontHairColor);
}

engine::Material* HairCreator::CurrentRendererMaterial() {
    auto* r = meshRenderer.get();
    return r && r->sharedMaterial() ? r->material() : nullptr;
}

void HairCreator::InitializeHairData() {
    myTransform = &node();
    // Half the ribbon's width, in world units: CreateMesh moves this far to each side of the path.
    // A multiplier of 0.1 at scale 2 gives 0.2, so a ribbon 0.4 wide.
    hairWidth = hairWidthMultiplyer * transform().lossyScale().x;
    auto* pathCreator = GetComponent<HairPathCreator>();
    // Anchors enclose one segment fewer than their number, and the division drops the remainder:
    // 50 points over 8 anchors give 7 per segment. The guard keeps a single anchor from dividing
    // by zero.
    if (pathCreator && pathCreator->anchorPointsCount > 1)
        pointsPerSegment = static_cast<float>(initialPointsCount / (pathCreator->anchorPointsCount - 1));
    mesh = std::make_shared<engine::Mesh>();
    mesh->MarkDynamic();
    meshFilter = GetComponent<engine::MeshFilter>();
    if (auto* f = meshFilter.get()) f->mesh = mesh;
    path = pathCreator ? pathCreator->path : nullptr;
    RecalculateCurrentPointsCount();
    RecalculateMeshInfo();
    // Colours made earlier survive a second initialisation and are only fitted to the new count.
    if (colorsCreated)
        RecalculateColors();
    else
        InitializeColors();
    CreateMesh(path ? path->CalculateEvenlySpacedPoints(maxPointsCount, resolution) : nullptr);
}

void HairCreator::UpdateHair() {
    if (!pathCreator_) pathCreator_ = GetComponent<HairPathCreator>();
    // A path rebuilt by authoring replaces the one held here.
    if (HairPathCreator* pc = pathCreator_.get(); pc && path != pc->path) path = pc->path;
    if (!mesh) {
        mesh = std::make_shared<engine::Mesh>();
        mesh->MarkDynamic();
        if (auto* f = GetComponent<engine::MeshFilter>()) f->mesh = mesh;
    }
    RecalculateMeshInfo();
    RecalculateColors();
    CreateMesh(path ? path->CalculateEvenlySpacedPoints(maxPointsCount, resolution) : nullptr);
}

// Walks the first-child chain and adds each node's x scale times pointsPerSegment. The last node
// only ends the chain and adds nothing. With 7 points per segment, scales 1, 1 and 0.5 before the
// last node sum to 17.5, so 17 points.
void HairCreator::RecalculateCurrentPointsCount() {
    Node& n = node();
    float sum = 0;
    if (n.childCount() > 0) {
        Node* cur = n.GetChild(0);
        if (cur->name == "Root" && cur->childCount() > 0) cur = cur->GetChild(0);
        while (cur->childCount() > 0) {
            sum += cur->transform().localScale().x * pointsPerSegment;
            cur = cur->GetChild(0);
        }
    }
    // Clamped as a float first: a huge or broken length factor must not overflow the int.
    const float limit = static_cast<float>(std::max(initialPointsCount, 0));
    // NaN passes through clamp unchanged, and converting it to int is undefined, hence the
    // separate test.
    maxPointsCount = std::isnan(sum) ? 0 : static_cast<int>(std::clamp(sum, 0.0f, limit));
}

void HairCreator::RecalculateMass() {
    for (Node* cur = node().childCount() > 0 ? node().GetChild(0) : nullptr; cur;
         cur = cur->childCount() > 0 ? cur->GetChild(0) : nullptr) {
        if (auto* body = cur->GetComponent<engine::RigidBody2D>()) {
            // Scale 0 weighs 0.2 and scale 0.25 weighs 0.65; from about 0.44 upwards the cap of 1
            // holds.
            float s = cur->transform().localScale().x;
            // A bare stub still weighs something, so cut hair does not fly off.
            body->SetMass(std::min((0.1f + 0.9f * s) * 2.0f, 1.0f));
        }
    }
}

void HairCreator::RecalculateMeshInfo() {
    const size_t want = static_cast<size_t>(2 * std::max(maxPointsCount, 0));
    // An unchanged count keeps the arrays and the finished layout. Otherwise layoutReady_ is
    // dropped, so that CreateMesh writes texture coordinates and triangles again.
    if (!verts.empty() && verts.size() == want) return;
    layoutReady_ = false;
    verts.assign(want, Vec3{});
    uvs.assign(want, Vec2{});
    // Five points make 10 vertices, 8 triangles and 24 indices. Zero points would give -2
    // triangles, hence the test before sizing.
    numTris = 2 * maxPointsCount - 2;
    tris.assign(numTris > 0 ? static_cast<size_t>(3 * numTris) : 0, 0);
}

void HairCreator::InitializeColors() {
    colors.assign(static_cast<size_t>(2 * std::max(maxPointsCount, 0)), initialColor);
    colorsCreated = true;
}

void HairCreator::RecalculateColors() {
    const size_t want = static_cast<size_t>(2 * std::max(maxPointsCount, 0));
    if (!colorsCreated || colors.size() == want) return;
    std::vector<Color32> fresh(want);
    // A shorter strand keeps the front of the array and loses colours at the tip. Growing from 10
    // to 14 puts initialColor in entries 0 to 3 and moves old entry 0 to 4.
    if (colors.size() >= want) {
        std::copy_n(colors.begin(), want, fresh.begin());
    } else {
        // Grown hair: new colour at the root, the old colours move towards the tip.
        const size_t added = want - colors.size();
        std::fill_n(fresh.begin(), added, initialColor);
        std::copy(colors.begin(), colors.end(), fresh.begin() + static_cast<std::ptrdiff_t>(added));
    }
    colors = std::move(fresh);
}

void HairCreator::CreateMesh(const std::vector<Vec2>* points) {
    if (!points) return;
    const int n = maxPointsCount;
    numVerts = static_cast<int>(verts.size());
    const engine::Mat4& toLocal = node().transform().worldToLocal();
    const int available = static_cast<int>(points->size());
    // When the path yields fewer points than maxPointsCount, the surplus pairs repeat its last
    // point. With no points at all the clamp range would be invalid, so the loop below is skipped.
    auto at = [&](int i) { return (*points)[static_cast<size_t>(std::clamp(i, 0, available - 1))]; };
    if (available > 0) {
        for (int i = 0; i < n; ++i) {
            const Vec2 p = at(i);
            const int v = 2 * i;
            const int tri = 6 * i;
            // Each point takes its direction from the one before; the first has none and looks
            // ahead instead.
            Vec2 d{};
            if (i > 0)
                d = p - at(i - 1);
            else if (n > 1)
                d = at(1) - p;
            d = d.Normalized();
            // The direction turned by a quarter: for hair hanging straight down, (0, -1), the even
            // vertex lies at +x and the odd one at -x.
            const Vec2 side = Vec2{-d.y, d.x} * hairWidth;
            verts[static_cast<size_t>(v)] = toLocal.MultiplyPoint(Vec3{p + side, 0});
            verts[static_cast<size_t>(v + 1)] = toLocal.MultiplyPoint(Vec3{p - side, 0});
            completionPercent = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
            // Texture coordinates and triangles depend on the point count only.
            if (!layoutReady_) {
                // Filled from the back, so the root pair gets v = 1 and the tip pair v = 0. With
                // 10 vertices, point 0 writes entries 9 and 8.
                uvs[static_cast<size_t>(numVerts - 1 - v)] = {0, completionPercent};
                uvs[static_cast<size_t>(numVerts - 2 - v)] = {1, completionPercent};
            }
            if (!layoutReady_ && i < n - 1) {
                int* tr = &tris[static_cast<size_t>(tri)];
                // The quad between this pair and the next: for i = 0, triangles 0, 2, 1 and 1, 2,
                // 3.
                tr[0] = v;
                tr[1] = (v + 2) % numVerts;
                tr[2] = v + 1;
                tr[3] = v + 1;
                tr[4] = (v + 2) % numVerts;
                tr[5] = (v + 3) % numVerts;
            }
        }
    }
    // Must read layoutReady_ before the next line renews it. The vertex count check catches a
    // newly made mesh, which is still empty although the arrays are ready.
    const bool layoutKept = layoutReady_ && available > 0 && mesh->vertexCount() == static_cast<int>(verts.size());
    layoutReady_ = available > 0;
    if (layoutKept) {
        // Same layout as the mesh holds: only the moving parts change.
        mesh->SetVertices(verts);
        mesh->SetColors(colors);
        return;
    }
    // Cleared first, since the old triangles could point at vertices a shorter strand no longer
    // has.
    mesh->Clear();
    mesh->SetVertices(verts);
    mesh->SetTriangles(tris);
    mesh->SetUVs(uvs);
    mesh->SetColors(colors);
}

// Both flags stay set until FadeIn ends, so stopping either sequence midway leaves them on.
engine::Sequence HairCreator::ChangeMaterial(float fadeOutDuration, float fadeInDuration, MaterialPtr material) {
    changed = true;
    co_await engine::Seconds{0.3};
    isInteracting = true;
    const Color32 target{128, 128, 128, 10};
    float t = 0;
    while (t < fadeOutDuration) {
        t += engine::Time::deltaTime();
        // Blends from the current tint, not the starting one, so the fade runs ahead of a linear
        // one: over 0.6 s in steps of 0.1, alpha goes from 128 to about 108, then 76. A duration
        // of 0 skips the loop and with it the division.
        if (engine::Material* m = CurrentRendererMaterial())
            m->SetColor32(tintColor, Color32::Lerp(m->GetColor32(tintColor), target, t / fadeOutDuration));
        co_await engine::NextFrame{};
    }
    StartSequence(FadeIn(fadeInDuration, std::move(material)));
}

// Swaps only the texture and leaves the tint alone, so the fade-in continues from the faded value.
// A null material empties the renderer, and the fade then has nothing to tint.
void HairCreator::UseMaterialPicture(const MaterialPtr& material) {
    auto* r = meshRenderer.get();
    if (!r) return;
    if (!material) {
        r->SetSharedMaterial(nullptr);
        return;
    }
    if (!r->sharedMaterial()) r->SetSharedMaterial(material->Clone());
    r->material()->mainTexture = material->mainTexture;
}

engine::Sequence HairCreator::FadeIn(float duration, MaterialPtr material) {
    const Color32 target{128, 128, 128, 128};
    // Swapped before the first fade-in step, while the strand is still nearly transparent, so the
    // change of picture hardly shows.
    UseMaterialPicture(material);
    float t = 0;
    if (auto* a = hairAnimator.get()) a->SetTrigger(bounce);
    while (t < duration) {
        t += engine::Time::deltaTime();
        if (engine::Material* m = CurrentRendererMaterial())
            m->SetColor32(tintColor, Color32::Lerp(m->GetColor32(tintColor), target, t / duration));
        co_await engine::NextFrame{};
    }
    changed = false;
    isInteracting = false;
}

}  // namespace hairsalon

/*
 * Rebuilds the scalp mesh from the sprite's geometry on every enable and fills the shared scalp
 * colour array with the clean colour. Whatever was painted in that array before is replaced, so
 * saved colours have to be put back after OnEnable has run.
 */
#include "src/hair/ScalpMeshCreator.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/hair/HairBehaviourController.h"
#include "src/salon/state/Character.h"

namespace hairsalon {

namespace {
constexpr engine::Color32 kWhite{255, 255, 255, 255};
}

engine::Color32 ScalpMeshCreator::CleanColorOf(const engine::Node& scalp) {
    const Character* character = scalp.GetComponentInParent<Character>();
    return character ? character->defaultHairColor : kWhite;
}

// Only an exact match with opaque white is swapped: {255, 255, 254, 255} comes back as saved.
engine::Color32 ScalpMeshCreator::FromRecord(engine::Color32 saved, engine::Color32 clean) {
    return saved == kWhite ? clean : saved;
}

void ScalpMeshCreator::OnEnable() {
    auto* spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!scalpMesh) scalpMesh = GetComponent<engine::MeshFilter>();
    engine::MeshFilter* holder = scalpMesh.get();
    if (!spriteRenderer || !spriteRenderer->sprite || !holder) {
        engine::Log::Warning("ScalpMeshCreator on \"" + node().name +
                             "\": needs a sprite renderer with a sprite and a mesh holder; the scalp stays unpainted");
        return;
    }
    const engine::Sprite& sprite = *spriteRenderer->sprite;
    // A mesh already in the holder is refilled rather than replaced, so others sharing the pointer
    // see the new geometry.
    if (!holder->mesh) holder->mesh = std::make_shared<engine::Mesh>();
    engine::Mesh& mesh = *holder->mesh;

    std::vector<engine::Vec3> vertices;
    vertices.reserve(sprite.vertices().size());
    for (engine::Vec2 v : sprite.vertices()) vertices.push_back({v.x, v.y, 0});
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetTriangles(sprite.triangles());
    mesh.SetUVs(sprite.uv());

    // The renderer is hidden by zero alpha and keeps its sprite, which the next OnEnable reads
    // again.
    spriteRenderer->color = {0, 0, 0, 0};

    // Entry i colours vertex i, so the array must be exactly as long as the vertex list.
    HairBehaviourController::scalpColors.assign(vertices.size(), CleanColorOf(node()));
    mesh.SetColors(HairBehaviourController::scalpColors);
}

}  // namespace hairsalon

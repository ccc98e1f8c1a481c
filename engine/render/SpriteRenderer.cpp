/*
 * Hands the sprite's mesh, texture, colours and flips to the renderer through GetGeometry, which
 * returns false when there is no sprite or its mesh is empty.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

void SpriteRenderer::SetVertexColors(std::span<const Color32> colors) {
    vertexColors_.assign(colors.begin(), colors.end());
    // New colours may have a different count, so a mismatch is worth reporting again.
    warned_ = false;
}

bool SpriteRenderer::GetGeometry(DrawGeometry& out) {
    if (!sprite || sprite->vertices().empty()) return false;
    out.texture = sprite->texture().get();
    out.positions2 = sprite->vertices();
    out.uvs = sprite->uv();
    out.triangles = sprite->triangles();
    if (!vertexColors_.empty()) {
        // The sprite's mesh can be replaced after the colours were set, so the counts are compared
        // on each call. On a mismatch the sprite is still drawn, without vertex colours, and
        // warned_ limits the log to one line.
        if (vertexColors_.size() == sprite->vertices().size()) {
            out.colors = vertexColors_;
        } else if (!warned_) {
            warned_ = true;
            Log::Warning("SpriteRenderer on '" + node().name + "': " + std::to_string(vertexColors_.size()) +
                         " vertex colours for " + std::to_string(sprite->vertices().size()) + " vertices; ignored");
        }
    }
    out.color = color.To32();
    out.flipX = flipX;
    out.flipY = flipY;
    ApplyMaterialTint(out);
    return true;
}

}  // namespace engine

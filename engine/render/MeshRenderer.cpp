/*
 * Turns the mesh of the node's MeshFilter into one frame's geometry by pointing spans at the
 * mesh's arrays, without copying.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool MeshRenderer::GetGeometry(DrawGeometry& out) {
    // Looked up each frame: the filter or its mesh may be swapped at any time.
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) {
        if (!warnedNoFilter_) Log::Warning("MeshRenderer on '" + node().name + "': no MeshFilter; nothing drawn");
        // Never reset here, so a renderer warns once in its lifetime.
        warnedNoFilter_ = true;
        return false;
    }
    Mesh* mesh = filter->mesh.get();
    if (!mesh || mesh->vertices().empty() || mesh->triangles().empty()) return false;
    out.positions3 = mesh->vertices();
    out.uvs = mesh->uv();
    out.triangles = mesh->triangles();
    out.colors = mesh->colors();
    // The flag lives in the mesh, so renderers sharing it also share the single log line.
    out.warnedInvalid = &mesh->warnedInvalid;
    if (const auto& m = sharedMaterial()) out.texture = m->mainTexture.get();
    ApplyMaterialTint(out);
    return true;
}

}  // namespace engine

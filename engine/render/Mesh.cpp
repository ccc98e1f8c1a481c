/*
 * Replaces a mesh's arrays one at a time and raises its version on each change; the arrays'
 * lengths are not compared here.
 */
#include "engine/render/Mesh.h"

namespace engine {

// assign() within capacity reuses the buffer; clear() keeps capacity.
void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    triangles_.clear();
    colors_.clear();
    ++version_;
}

// `v` must not point into this mesh's own vertices, since assign() overwrites them while reading.
void Mesh::SetVertices(std::span<const Vec3> v) {
    vertices_.assign(v.begin(), v.end());
    ++version_;
}

void Mesh::SetUVs(std::span<const Vec2> uvs) {
    uv_.assign(uvs.begin(), uvs.end());
    ++version_;
}

void Mesh::SetTriangles(std::span<const int> t) {
    triangles_.assign(t.begin(), t.end());
    ++version_;
}

void Mesh::SetColors(std::span<const Color32> c) {
    colors_.assign(c.begin(), c.end());
    ++version_;
}

}  // namespace engine

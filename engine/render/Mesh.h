#pragma once
// Mesh: triangles with per-vertex positions (the node's local space), texture
// coordinates and 8-bit colours. Setters copy into storage that is kept across
// Clear(), so a mesh rebuilt every frame at the same size allocates nothing.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

class Mesh {
public:
    // Empties every array; their storage is kept for the next fill.
    void Clear();
    // Node-local positions.
    void SetVertices(std::span<const Vec3> vertices);
    // Normalised texture coordinates, (0, 0) at the texture's bottom-left; one per vertex to be drawn textured.
    void SetUVs(std::span<const Vec2> uvs);
    // Three vertex indices per triangle; checked when drawn (a bad index skips the mesh with a log line).
    void SetTriangles(std::span<const int> triangles);
    // One per vertex; without them the mesh draws white.
    void SetColors(std::span<const Color32> colors);

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Color32>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // A hint that the mesh is rebuilt often (kept for callers; storage is always reused).
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // Bumped by every setter and Clear().
    uint64_t version() const { return version_; }

    std::string name;

    // The renderer logs a bad mesh once, not every frame.
    bool warnedInvalid = false;

private:
    std::vector<Vec3> vertices_;
    std::vector<Vec2> uv_;
    std::vector<int> triangles_;
    std::vector<Color32> colors_;
    bool dynamic_ = false;
    uint64_t version_ = 0;
};

}  // namespace engine

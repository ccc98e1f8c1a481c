#pragma once
// Sprite: a region of a texture placed in the world. It carries its own mesh:
// vertices in sprite-local world units (the pivot at the origin, y up), triangle
// indices and normalised texture coordinates. A four-corner quad by default; a
// finer mesh (e.g. a grid for per-vertex painting) replaces it with SetGeometry.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

class Sprite {
public:
    // `rect` in texture pixels from the texture's bottom-left corner (an empty rect means the whole
    // texture); `pivot` normalised within the rect ((0.5, 0.5) is the centre); `pixelsPerUnit` texture
    // pixels per world unit. A null texture is allowed (drawn untextured, in the renderer's colour).
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Texture pixels, origin bottom-left.
    Rect rect() const { return rect_; }
    // Normalised within rect.
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Width and height in world units.
    Vec2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

    // Sprite-local world units (pivot at the origin).
    const std::vector<Vec2>& vertices() const { return vertices_; }
    // Normalised texture coordinates, (0, 0) at the texture's bottom-left.
    const std::vector<Vec2>& uv() const { return uv_; }
    // Three indices per triangle into vertices().
    const std::vector<int>& triangles() const { return triangles_; }

    // Replaces the mesh. Empty `uvs` derives them from the vertex positions through rect and pivot.
    // False (with a log line, mesh unchanged) when an index is out of range or the uv count differs.
    bool SetGeometry(std::span<const Vec2> vertices, std::span<const int> triangles, std::span<const Vec2> uvs = {});
    // Back to the four-corner quad.
    void ResetGeometry();
    // Texture coordinate of a sprite-local point (world units from the pivot).
    Vec2 LocalToUV(Vec2 local) const;

    std::string name;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::vector<Vec2> vertices_;
    std::vector<Vec2> uv_;
    std::vector<int> triangles_;
};

}  // namespace engine

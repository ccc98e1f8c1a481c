/*
 * Cuts a sprite's rectangle into equal cells and replaces its geometry with those that touch a
 * shape, two triangles to a cell. One pass over the rows builds the vertex and triangle lists
 * together, and the sprite is changed only at the end, once at least one cell has been kept.
 */
#include "content/characters/ScalpGrid.h"

#include <vector>

#include "engine/render/Sprite.h"

namespace content {

bool SetScalpGrid(engine::Sprite& sprite, int columns, int rows, const std::function<bool(engine::Vec2)>& inside) {
    if (columns < 1 || rows < 1) return false;
    const engine::Vec2 size = sprite.size();
    // The rectangle's lower left corner as seen from the pivot: a 2 x 2 sprite with its pivot at
    // (0.5, 0.5) starts at (-1, -1).
    const engine::Vec2 origin{-sprite.pivot().x * size.x, -sprite.pivot().y * size.y};
    const float cw = size.x / static_cast<float>(columns), ch = size.y / static_cast<float>(rows);
    auto corner = [&](int i, int j) { return engine::Vec2{origin.x + cw * i, origin.y + ch * j}; };

    // Grid corner -> vertex index, made on first use so unused corners are left out.
    std::vector<int> index(static_cast<size_t>((columns + 1) * (rows + 1)), -1);
    std::vector<engine::Vec2> vertices;
    std::vector<int> triangles;
    auto vertex = [&](int i, int j) {
        // Corners are stored row by row, columns + 1 to a row: with 4 columns, corner (1, 2) is
        // slot 11. Neighbouring cells find the same slot and so share the vertex.
        int& slot = index[static_cast<size_t>(j * (columns + 1) + i)];
        if (slot < 0) {
            slot = static_cast<int>(vertices.size());
            vertices.push_back(corner(i, j));
        }
        return slot;
    };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const engine::Vec2 centre = corner(i, j) + engine::Vec2{cw * 0.5f, ch * 0.5f};
            // A piece of the shape that slips between these five probes is missed, so cells must
            // be small against its details.
            if (!inside(centre) && !inside(corner(i, j)) && !inside(corner(i + 1, j)) &&
                !inside(corner(i, j + 1)) && !inside(corner(i + 1, j + 1)))
                continue;
            const int a = vertex(i, j), b = vertex(i + 1, j), c = vertex(i + 1, j + 1), d = vertex(i, j + 1);
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    if (triangles.empty()) return false;
    return sprite.SetGeometry(vertices, triangles);
}

}  // namespace content

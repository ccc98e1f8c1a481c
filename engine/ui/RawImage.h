#pragma once
// RawImage: draws a texture (or part of it) over the element's rect, multiplied by `color`.
// uvRect picks the region in normalised texture coordinates (v up); coordinates beyond
// [0, 1] repeat the texture (the quad is cut at every whole unit, so a scrolling
// background can slide uvRect freely).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // Sets sizeDelta to the texture's size in pixels.
    void SetNativeSize();

    bool GetGeometry(DrawGeometry& out) override;

    // Repeats beyond this many tiles per axis are drawn stretched instead.
    static constexpr int MAX_TILES = 32;
};

}  // namespace engine

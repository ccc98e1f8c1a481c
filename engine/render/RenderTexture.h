#pragma once
// RenderTexture: a picture a camera draws into instead of the screen (Camera::targetTexture).
// A camera with a target is left out of the frame: it draws only when asked
// (Camera::Render), so an idle target costs nothing per frame. What it drew last is kept
// here on the CPU, read back from the renderer, and is copied into a Texture with
// Texture::ReadPixels.
#include <cstdint>
#include <vector>

#include "engine/core/Color32.h"

namespace engine {

class RenderTexture {
public:
    // Sizes below 1 become 1.
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The last drawing, RGBA8, top row first; transparent black until the first drawing.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Drawings so far (0: never drawn).
    uint64_t drawCount() const { return drawCount_; }
    // (x, y) from the bottom-left pixel; outside: transparent black.
    Color32 GetPixel(int x, int y) const;

    // Unique for the run; the renderer's key for its drawing surface.
    uint64_t id() const { return id_; }

private:
    friend class Renderer;
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t drawCount_ = 0;
    uint64_t id_;
};

}  // namespace engine

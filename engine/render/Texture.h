#pragma once
// Texture: an RGBA8 picture held on the CPU. The renderer uploads it lazily and
// again whenever its version changes (every pixel setter bumps it; after writing
// through mutablePixels() call Apply()).
//
// Pixel coordinates for GetPixel/SetPixel are x right, y up from the bottom row,
// like texture coordinates; the raw buffer is stored top row first, as PNG is.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color32.h"

namespace engine {

class RenderTexture;
struct Rect;

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    // A transparent black picture; sizes below 1 become 1.
    Texture(int width, int height);
    // Takes width*height*4 bytes, RGBA, top row first; a wrong size logs and gives transparent black.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba);
    // Every pixel set to `color`.
    static std::shared_ptr<Texture> Solid(int width, int height, Color32 color);
    // Null (with a log line) when the file is missing or not an image.
    static std::shared_ptr<Texture> LoadPNG(const std::string& path);
    // False (with a log line) when the file cannot be written.
    bool SavePNG(const std::string& path) const;
    // The picture as a PNG file in memory, 24-bit RGB unless `keepAlpha`; empty (with a log
    // line) on failure. PngJob does the same off the main thread.
    std::vector<uint8_t> EncodePNG(bool keepAlpha = false) const;
    // A PNG file in memory as a texture; null with `error` set when it is not a whole PNG.
    static std::shared_ptr<Texture> DecodePNG(std::span<const uint8_t> png, std::string& error);

    // Copies the region `source` of the render target's last drawing (pixels from its
    // bottom-left corner) into this picture with its bottom-left corner at (destX, destY);
    // what falls outside either picture is skipped. Call Apply() afterwards, as after
    // writing pixels.
    void ReadPixels(const RenderTexture& target, const Rect& source, int destX, int destY);
    // A copy at another size; each new pixel averages the source pixels it covers (smooth
    // when shrinking a photo, unlike bilinear sampling).
    std::shared_ptr<Texture> Resized(int width, int height) const;
    // The same on a bare RGBA buffer (top row first); safe on any thread.
    static std::vector<uint8_t> ResizePixels(std::span<const uint8_t> rgba, int width, int height, int newWidth,
                                             int newHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA8, top row first, width*height*4 bytes.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // For bulk writes; call Apply() afterwards. The size must stay the same.
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
    // Marks the pixels as changed so the next frame uploads them.
    void Apply() { ++version_; }

    // (x, y) from the bottom-left pixel; outside the picture: transparent black on read, ignored on write.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Replaces every pixel (RGBA, top row first); a wrong size logs and changes nothing.
    void SetPixels(std::span<const uint8_t> rgba);
    void Fill(Color32 color);

    FilterMode filterMode = FilterMode::Bilinear;
    std::string name;

    // Bumped by every change of the pixels.
    uint64_t version() const { return version_; }
    // Unique for the run; the renderer's cache key.
    uint64_t id() const { return id_; }

private:
    int width_ = 1, height_ = 1;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    uint64_t id_;
};

}  // namespace engine

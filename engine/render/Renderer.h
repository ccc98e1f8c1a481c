#pragma once
// Renderer: the SDL back end. Each frame it clears the output, then draws every
// enabled camera in increasing depth; inside a camera every drawable by sorting
// layer, order in layer, z (larger first) and submission order, as textured,
// vertex-coloured triangles with alpha blending.
//
// Window mode: an SDL window with the accelerated renderer when there is one,
// else software. Headless: the software renderer into a memory surface; no
// video device is needed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct RendererSettings {
    bool headless = true;
    // Output size in pixels.
    int width = 1280;
    int height = 720;
    std::string title = "Hair Salon";
    bool vsync = true;
};

class Renderer {
public:
    explicit Renderer(const RendererSettings& settings);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The live renderer (the latest one made), or null.
    static Renderer* Instance();

    // False when the back end could not be made; error() says why. A failed renderer draws nothing.
    bool ok() const;
    const std::string& error() const;
    // Output size in pixels.
    int width() const;
    int height() const;
    // The window was resized (window pixels); headless: the output is remade at that size.
    void Resize(int width, int height);
    // Clears and draws every camera by depth.
    void RenderFrame();
    // Window: shows the frame. Headless: nothing.
    void Present();
    // Writes the last rendered frame as PNG; false (with a log line) on failure.
    bool SaveScreenshot(const std::string& pngPath);
    // The last rendered frame, RGBA8, top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h);
    // Triangles submitted by the last RenderFrame.
    uint64_t trianglesLastFrame() const;

private:
    friend class Texture;
    // A texture is going away: drop its uploaded copy.
    void ForgetTexture(uint64_t textureId);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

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

class Camera;
struct DrawGeometry;
struct Mat4;
struct Rect;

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

    // --- render targets (cameras with a target texture; RenderFrame leaves them out) ---
    // Draws `camera` alone into its target texture now, then reads the drawing back into it.
    // False (with a log line) when the camera has no target or the back end fails.
    bool RenderToTarget(Camera& camera);

    // --- screen-space overlay (the UI's canvases, engine/ui) ---
    // Called by every RenderFrame after all cameras (also when there is none); it draws with DrawOverlay.
    using OverlayHook = void (*)(Renderer&);
    static void SetOverlayHook(OverlayHook hook);
    // Only while the overlay hook runs: draws `g` mapped by `localToScreen` (local units to output
    // pixels, origin bottom-left, y up), clipped to `clip` (output pixels, y up) when not null.
    // `name` names the item in error lines.
    void DrawOverlay(const DrawGeometry& g, const Mat4& localToScreen, const Rect* clip, const std::string& name);

private:
    friend class Texture;
    // A texture is going away: drop its uploaded copy.
    void ForgetTexture(uint64_t textureId);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

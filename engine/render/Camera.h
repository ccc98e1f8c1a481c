#pragma once
// Camera: a view of the world, looking towards +z from its position (larger z is farther),
// y up. Orthographic, or perspective drawn as the equivalent orthographic view
// of the z = 0 plane at the camera's distance from it. Screen coordinates are
// output pixels with the origin at the bottom left and y up (as Input gives); a camera
// with a target texture counts the target's pixels instead.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/render/Rect.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    bool orthographic = true;
    // Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0.0f;
    // Node layers drawn: bit n set draws nodes with layer n.
    uint32_t cullingMask = 0xFFFFFFFFu;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Viewport, normalised to the output, origin bottom-left.
    Rect rect{0, 0, 1, 1};
    // When set, the camera draws into this picture instead of the screen, and only when
    // Render() asks (see RenderTexture); its viewport and aspect are the target's.
    std::shared_ptr<RenderTexture> targetTexture;

    // Draws the camera into its target now and reads the result back into it. False (with
    // a log line) without a target or a working renderer.
    bool Render();

    // The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    // Viewport width / height.
    float aspect() const;
    // Half the visible height in world units at the z = 0 plane.
    float viewHalfHeight() const;

    // Screen pixels (y up; z = distance in front of the camera) to world.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World to screen pixels (y up); z = distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The affine map world (x, y, z, 1) -> screen pixels (y up) as two rows of 4.
    void WorldToScreenRows(float rowX[4], float rowY[4]) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera that draws to the
    // screen, else null.
    static Camera* main();
    // Enabled cameras on active nodes, in the order they were enabled.
    static const std::vector<Camera*>& all();
    // Output size in pixels: the live renderer's, else the input's screen size.
    static void ScreenSize(int& width, int& height);

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

}  // namespace engine

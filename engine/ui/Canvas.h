#pragma once
// Canvas: the root of a UI tree, drawn as a screen-space overlay after every camera.
//
// A root canvas (no Canvas above it) places its node at the centre of the output, scaled
// by scaleFactor(), and gives its RectTransform the output size in reference pixels, so
// that everything below it is laid out in reference pixels (1920 x 1080 by default)
// whatever the output size. A Canvas below another one belongs to it unless it sets
// overrideSorting, which draws (and hit-tests) its subtree as a canvas of its own order.
// Disabling a Canvas hides its subtree and takes it out of hit testing.
//
// Order: canvases draw by increasing sortingOrder (then nested after their parent, then in
// the order they were enabled); inside a canvas, depth first in hierarchy order, so later
// siblings draw on top. Hit testing goes the other way (EventSystem).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    enum class ScaleMode {
        // scaleFactor() = constantScaleFactor.
        ConstantPixelSize,
        // scaleFactor() = 2^lerp(log2(W / refW), log2(H / refH), matchWidthOrHeight), W x H the output.
        ScaleWithScreenSize,
        // scaleFactor() = min(W / refW, H / refH): the layout is never smaller than the
        // reference resolution; a wider or taller output gives it more room that way.
        Expand,
    };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    // The layout size in reference pixels.
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 matches the width, 1 the height, 0.5 between them (logarithmically).
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.0f;
    // Canvases draw by increasing order; higher ones are on top and hit first.
    int sortingOrder = 0;
    // A nested canvas: draw with its own sortingOrder instead of as part of its parent canvas.
    bool overrideSorting = false;
    // Whether the graphics of this canvas take pointer hits (the graphic raycaster).
    bool raycasting = true;

    // Output pixels per reference pixel (a nested canvas answers its root's).
    float scaleFactor() const;
    // The root canvas's size in reference pixels: the output size / scaleFactor().
    Vec2 size() const;
    // No Canvas on any ancestor node.
    bool isRootCanvas() const;
    // The topmost canvas of this tree (this one when it is a root).
    Canvas* rootCanvas() const;
    // The canvas node's RectTransform (added when missing).
    RectTransform* rectTransform() const;
    // Rises with every enabling; breaks ties in canvas order.
    uint64_t enableSerial() const { return serial_; }

    // A root canvas places its node (screen centre, scale) and sizes its RectTransform; done by
    // the UI every frame and by every screen-space query.
    void Refresh() const;

    // Every enabled canvas on an active node, in the order they were enabled.
    static const std::vector<Canvas*>& all();
    // Runs the UI's layout pass now (layout groups, size fitters, anchors) instead of at the next frame.
    static void ForceUpdateCanvases();
    // The output size in pixels (the renderer's, else the input's screen size).
    static Vec2 ScreenSize();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;

private:
    void Unlist();
    uint64_t serial_ = 0;
};

}  // namespace engine

#pragma once
// UiTree: the UI's per-frame passes over the canvases (used by Canvas, EventSystem and the
// renderer's overlay hook; game code does not need it).
//   Layout   root canvases placed; size fitters (children first); layout groups and anchors
//            (parents first).
//   Collect  Layout, then every graphic to draw, back to front: canvases in order, each
//            depth first in hierarchy order, with the CanvasGroup alpha / raycast / interaction
//            state and the RectMask2D clip in force at it.
//   Draw     the overlay hook: Collect and hand every item to the renderer.
//   Raycast  Collect, then the graphics under a screen point, topmost first.
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;

struct UiItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas it is drawn with
    float alpha = 1.0f;        // CanvasGroup alphas multiplied
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;  // screen pixels, y up, when clipped
};

class UiTree {
public:
    static void Layout();
    // Valid until the next call (or until the tree changes).
    static const std::vector<UiItem>& Collect();
    static void Draw(Renderer& renderer);
    static void Raycast(Vec2 screenPointYUp, std::vector<Graphic*>& out);
    // The canvases drawn, in drawing order (roots and nested canvases that override sorting).
    static const std::vector<Canvas*>& DrawOrder();
};

}  // namespace engine

#pragma once
// Graphic: base of the UI's draw items (Image, RawImage, Text). Like a Drawable, but
// drawn by its canvas in the screen-space overlay rather than by a camera: its geometry is
// in the element's local space (RectTransform: pivot at the origin, reference pixels),
// and the canvas pass multiplies its colour's alpha by the CanvasGroups above it.
//
// Materials: sharedMaterial() may be shared; material() gives this graphic its own copy,
// cloned on first access. A material's "_TintColor" tints as for world drawables; other
// named properties are for the graphic's own use (Image reads "_FillAmount").
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawGeometry.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component {
public:
    // Multiplies the picture, float RGBA 0..1 (alpha included).
    Color color{1, 1, 1, 1};
    // Whether the graphic takes pointer hits (EventSystem). A fully transparent graphic still does.
    bool raycastTarget = true;

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    // Uses `m` as it is (shared); a later material() clones it again.
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This graphic's own material: the shared one cloned on first access (a blank one when there is none).
    Material* material();

    // The node's RectTransform (added when missing).
    RectTransform* rectTransform() const;
    // The nearest Canvas above (or on) this node, or null.
    Canvas* canvas() const;

    // Fills `out` for this frame in the element's local space (pivot origin, reference pixels),
    // with this graphic's colour; false when there is nothing to draw.
    virtual bool GetGeometry(DrawGeometry& out) = 0;
    // Whether a screen point (pixels, y up) hits this graphic: by default inside its rect.
    virtual bool HitTest(Vec2 screenPointYUp) const;

    void Awake() override;

protected:
    // Fills the colour and tint fields of `out` from `color` and the material.
    void ApplyColor(DrawGeometry& out) const;
    // Points `out` at this graphic's geometry buffers.
    void Emit(DrawGeometry& out) const;
    // Appends a quad over the local rect `r` with texture coordinates `uv` (v up).
    void AddQuad(Rect r, Rect uv);
    void ClearGeometry();

    std::vector<Vec2> positions_;
    std::vector<Vec2> uvs_;
    std::vector<int> triangles_;
    bool warnedInvalid_ = false;

private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine

#pragma once
// Painter: Cairo on an image surface for the generated art: anti-aliased paths
// filled flat with a darker outline of the same hue. Coordinates are pixels with
// y up from the bottom row (like Canvas and texture space).
#include <cairo.h>

#include <functional>
#include <memory>

#include <string>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace engine {
class Texture;
}

namespace content {

class Painter {
public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The context, already flipped to y up, for paths of one's own.
    cairo_t* cr() const { return cr_; }

    // Path helpers (they start a new path).
    void EllipsePath(double cx, double cy, double rx, double ry);
    void RoundedRectPath(double x0, double y0, double x1, double y1, double radius);

    // Fills the current path with `fill`, outlined `outline` pixels wide (half inside) in `edge`.
    void FillOutlined(engine::Color32 fill, engine::Color32 edge, double outline);
    void Fill(engine::Color32 fill);
    // Strokes the current path with round caps.
    void Stroke(engine::Color32 c, double width);

    void Ellipse(double cx, double cy, double rx, double ry, engine::Color32 fill, engine::Color32 edge, double outline);
    void Ellipse(double cx, double cy, double rx, double ry, engine::Color32 fill);

    std::shared_ptr<engine::Texture> ToTexture();

private:
    void Source(engine::Color32 c);

    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Paints a `w` x `h` (world units) picture at `pixelsPerUnit` and adds it to Resources as the sprite
// `name`; `paint` gets the painter, the centre in pixels and the pixels per unit.
void PaintSprite(const std::string& name, float w, float h, engine::Vec2 pivot, float pixelsPerUnit,
                 const std::function<void(Painter&, double cx, double cy, double u)>& paint);

}  // namespace content

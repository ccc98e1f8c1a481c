#pragma once
// Canvas: a CPU picture to paint generated art into, with soft-edged shapes.
// Coordinates are pixels with y up from the bottom row, like texture space.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace engine {
class Texture;
}

namespace content {

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    engine::Color32 Get(int x, int y) const;
    void Set(int x, int y, engine::Color32 c);
    // Draws `c` over the pixel with coverage `alpha` in [0, 1].
    void Blend(int x, int y, engine::Color32 c, float alpha);

    void Fill(engine::Color32 c);
    // Vertical gradient from `bottom` to `top`.
    void VerticalGradient(engine::Color32 bottom, engine::Color32 top);
    // Anti-aliased filled ellipse centred at (cx, cy) with radii rx, ry.
    void Ellipse(float cx, float cy, float rx, float ry, engine::Color32 c);
    // Ellipse with an outline of `outline` pixels in `edge`.
    void OutlinedEllipse(float cx, float cy, float rx, float ry, engine::Color32 fill, engine::Color32 edge,
                         float outline);
    // Anti-aliased rounded rectangle.
    void RoundedRect(float x0, float y0, float x1, float y1, float radius, engine::Color32 c);

    // Anti-aliased filled polygon (any winding; self-crossings fill by the even-odd rule).
    void Polygon(const std::vector<engine::Vec2>& points, engine::Color32 c);
    // A star of `points` tips centred at (cx, cy), tips at `outer`, notches at `inner`
    // pixels from the centre, the first tip straight up.
    void Star(float cx, float cy, float outer, float inner, int points, engine::Color32 c);

    // Draws `layer` over this canvas, corner to corner (what lies outside either is skipped).
    void DrawLayer(const Canvas& layer);

    std::shared_ptr<engine::Texture> ToTexture() const;

private:
    int width_, height_;
    std::vector<engine::Color32> pixels_;  // bottom row first
};

// A colour a bit darker (factor < 1) or lighter (> 1), same hue.
engine::Color32 Shade(engine::Color32 c, float factor);

}  // namespace content

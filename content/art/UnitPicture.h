#pragma once
// UnitPicture: a picture `w` x `h` world units, painted in world units (origin bottom-left,
// y up) at a given number of pixels per unit. Flat friendly shapes: each fill gets an outline
// of a darker shade of itself, `outline` units wide (0: none).
#include <initializer_list>
#include <memory>
#include <utility>

#include "content/art/Painter.h"
#include "engine/core/Color32.h"
#include "engine/core/Vec2.h"

namespace engine {
class Sprite;
}

namespace content {

class UnitPicture {
public:
    // `edgeShade` darkens a fill into its outline colour (1 keeps it).
    UnitPicture(double w, double h, float pixelsPerUnit, float edgeShade, double outline);

    Painter& p() { return p_; }
    cairo_t* c() { return p_.cr(); }
    double w() const { return w_; }
    double h() const { return h_; }
    float pixelsPerUnit() const { return ppu_; }
    // The outline colour of a fill.
    engine::Color32 Edge(engine::Color32 fill) const;

    // Shapes; a negative `outline` takes the picture's own width.
    void Rect(double x0, double y0, double x1, double y1, double r, engine::Color32 fill, double outline = -1);
    void Oval(double cx, double cy, double rx, double ry, engine::Color32 fill, double outline = -1);
    void Poly(std::initializer_list<std::pair<double, double>> pts, engine::Color32 fill, double outline = -1);
    // A five-pointed star, point up, `outer` units from the centre to a point.
    void Star(double cx, double cy, double outer, engine::Color32 fill, double outline = 0);
    void Line(double x0, double y0, double x1, double y1, engine::Color32 colour, double width);
    // The rectangle filled from `bottom` at y0 to `top` at y1.
    void Gradient(double x0, double y0, double x1, double y1, engine::Color32 bottom, engine::Color32 top);

    std::shared_ptr<engine::Sprite> Sprite(engine::Vec2 pivot = {0.5f, 0.5f});

protected:
    // Fills the current path, outlined as the shapes are.
    void FillPath(engine::Color32 fill, double outline);

private:
    Painter p_;
    double w_, h_;
    float ppu_, edgeShade_;
    double outline_;
};

}  // namespace content

#pragma once
// PartPicture: a character part painted in world units around its pivot (the origin,
// y up), outlined in a darker shade of each fill, and kept in Resources as a sprite.
#include <string>
#include <utility>
#include <vector>

#include "content/art/UnitPicture.h"
#include "engine/core/Vec2.h"

namespace content {

class PartPicture : public UnitPicture {
public:
    // `w` x `h` units with the pivot at `pivot` (shares of the size); `detail` paints finer.
    PartPicture(double w, double h, engine::Vec2 pivot, float detail = 1.0f);
    // A closed smooth path through `points` (Catmull-Rom through every point), filled and outlined.
    void Blob(const std::vector<std::pair<double, double>>& points, engine::Color32 fill, double outline = -1);
    // A quadratic-looking curve from (x0, y0) to (x1, y1) bent through (mx, my), stroked.
    void Curve(double x0, double y0, double mx, double my, double x1, double y1, engine::Color32 colour, double width);
    // Adds the picture to Resources as the sprite `name`.
    void Keep(const std::string& name);

private:
    engine::Vec2 pivot_;
};

}  // namespace content

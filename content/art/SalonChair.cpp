/*
 * Builds the chair from five rounded rectangles, each painted over the ones before, so the stem
 * goes first and the seat last. Finished textures stay in a static map that is not emptied here.
 */
#include "content/art/SalonChair.h"

#include <map>

#include "content/art/Canvas.h"

namespace content {

std::shared_ptr<engine::Texture> SalonChairTexture(engine::Color32 color) {
    static std::map<uint32_t, std::shared_ptr<engine::Texture>> drawn;
    // Packs the four channels into one number: {255, 128, 0, 255} gives 0xFF8000FF.
    const uint32_t key = (uint32_t{color.r} << 24) | (uint32_t{color.g} << 16) | (uint32_t{color.b} << 8) | color.a;
    auto& tex = drawn[key];
    if (tex) return tex;
    Canvas cv(420, 460);
    const engine::Color32 edge = Shade(color, 0.78f);
    cv.RoundedRect(170, 0, 250, 140, 20, Shade(color, 0.6f));
    cv.RoundedRect(40, 120, 380, 460, 90, edge);
    cv.RoundedRect(48, 128, 372, 452, 84, color);
    cv.RoundedRect(10, 110, 410, 200, 40, edge);
    cv.RoundedRect(18, 118, 402, 192, 34, Shade(color, 1.1f));
    tex = cv.ToTexture();
    return tex;
}

}  // namespace content

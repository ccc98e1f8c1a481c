/*
 * Computes a 240 by 230 pixel colour chart byte by byte and hands it over as a texture. Rows 0 to
 * 149 come from the hue formula, and the two 40-row strips after them from fixed tables of eight
 * colours. The work happens on the first call; later calls return the same texture, so a change
 * made through one pointer shows for all holders.
 */
#include "content/art/PaletteArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/render/Texture.h"

namespace content {
namespace {
using engine::Color32;
constexpr int kWidth = 240, kRainbowRows = 150, kSwatchRows = 40, kHeight = kRainbowRows + 2 * kSwatchRows;

// Hue (0..1) at full saturation and value `v`, lightened towards white by `w`.
Color32 Hsv(float h, float v, float w) {
    // Each channel is a clamped ramp around its own hue: h = 0 gives r 2, g 0, b -2 before
    // clamping, so pure red; h = 1/3 gives pure green.
    const float r = std::clamp(std::fabs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::fabs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::fabs(h * 6 - 4), 0.0f, 1.0f);
    auto ch = [&](float c) { return static_cast<uint8_t>(std::lround(std::clamp((c * (1 - w) + w) * v, 0.0f, 1.0f) * 255)); };
    return {ch(r), ch(g), ch(b), 255};
}

constexpr std::array<Color32, 8> kPastels{{{255, 182, 193, 255}, {255, 214, 165, 255}, {253, 253, 150, 255},
                                          {193, 240, 193, 255}, {174, 238, 238, 255}, {174, 198, 255, 255},
                                          {210, 180, 255, 255}, {255, 190, 240, 255}}};
constexpr std::array<Color32, 8> kNatural{{{30, 26, 28, 255}, {78, 52, 38, 255}, {120, 80, 50, 255},
                                          {165, 110, 60, 255}, {214, 170, 100, 255}, {246, 222, 150, 255},
                                          {170, 170, 176, 255}, {250, 250, 248, 255}}};
}  // namespace

std::shared_ptr<engine::Texture> PaletteTexture() {
    static std::shared_ptr<engine::Texture> cached;
    if (cached) return cached;
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * kHeight * 4));
    for (int row = 0; row < kHeight; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            Color32 c;
            if (row < kRainbowRows) {
                // Top: light tints, middle: vivid, bottom: deep.
                const float t = static_cast<float>(row) / (kRainbowRows - 1);
                const float h = static_cast<float>(x) / kWidth;
                // Both halves meet at the plain hue at t = 0.5. A zero channel in row 0 is lifted
                // to 0.55 * 255 = 140; a full one in row 149 drops to 115.
                c = t < 0.5f ? Hsv(h, 1.0f, 0.55f * (1 - t / 0.5f)) : Hsv(h, 1.0f - 0.55f * (t - 0.5f) / 0.5f, 0);
            } else {
                const auto& row8 = row < kRainbowRows + kSwatchRows ? kPastels : kNatural;
                // Eight swatches of 30 pixels: x = 29 gives 0, x = 30 gives 1, x = 239 gives 7.
                c = row8[static_cast<size_t>(x * 8 / kWidth)];
            }
            uint8_t* p = &rgba[(static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    cached = engine::Texture::Create(kWidth, kHeight, std::move(rgba));
    cached->name = "Palette";
    cached->filterMode = engine::FilterMode::Point;
    return cached;
}

}  // namespace content

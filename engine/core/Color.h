#pragma once
// Color: float RGBA in [0, 1], used for material tints and emitter colours.
#include <algorithm>
#include <cmath>

#include "engine/core/Color32.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static Color From32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    Color32 To32() const {
        auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return {ch(r), ch(g), ch(b), ch(a)};
    }
    // Hue, saturation and value, each 0..1: hue 0 is red, 1/3 green, 2/3 blue (back to red at 1);
    // a grey (no saturation) has hue 0.
    static void RGBToHSV(Color c, float& h, float& s, float& v) {
        const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        const float delta = hi - lo;
        v = hi;
        s = hi > 0 ? delta / hi : 0;
        if (delta <= 0) {
            h = 0;
            return;
        }
        float sixths;
        if (hi == c.r) {
            sixths = (c.g - c.b) / delta;
            if (sixths < 0) sixths += 6;
        } else if (hi == c.g) {
            sixths = (c.b - c.r) / delta + 2;
        } else {
            sixths = (c.r - c.g) / delta + 4;
        }
        h = sixths / 6;
    }
    static Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

}  // namespace engine

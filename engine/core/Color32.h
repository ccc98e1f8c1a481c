#pragma once
// Color32: 8-bit RGBA, used for vertex colours, saved colours and tween targets.
#include <algorithm>
#include <cstdint>

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    // Per-channel lerp with the fraction clamped to [0, 1]; results truncate like the
    // usual 8-bit colour lerp.
    static Color32 Lerp(Color32 from, Color32 to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto ch = [t](uint8_t x, uint8_t y) {
            return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
        };
        return {ch(from.r, to.r), ch(from.g, to.g), ch(from.b, to.b), ch(from.a, to.a)};
    }
};

}  // namespace engine

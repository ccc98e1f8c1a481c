#include "content/art/HairTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/ResetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kWidth = 64;
// Pixels along the strand and pattern repeats along it, per length class: a long strand
// shows more waves than a short one.
constexpr std::array<int, 3> kHeights{128, 256, 512};
constexpr std::array<float, 3> kRepeats{1.0f, 2.0f, 3.0f};
// Width in u over which an edge fades out: a few texels, so the outline is soft at any
// size and the alpha is 0 well inside the ribbon's own border.
constexpr float kSoft = 0.07f;
// Fractions of v that round off to the tip and at the root.
constexpr float kTaper = 0.14f;
constexpr float kRootRound = 0.06f;

float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
float Frac(float x) { return x - std::floor(x); }
float Wave(float s) { return std::sin(2 * kPi * s); }
// A triangle wave in [-1, 1].
float Zig(float s) { return 4 * std::fabs(Frac(s + 0.25f) - 0.5f) - 1; }
float Band(float s) { return 0.5f + 0.5f * std::cos(2 * kPi * s); }

// One hair shape: where the strand's middle runs (offset from u = 0.5), how wide it is
// (half width in u) and how its light varies, at `s` repeats from the root and `x` across
// the shape (-1 .. 1).
struct Shape {
    float centre = 0;
    float half = 0.42f;
    // A second, mirrored strand (twists).
    bool twin = false;
};

Shape ShapeOf(int type, float s, float v) {
    switch (type) {
        case 1: return {0.10f * Wave(2 * s), 0.32f};                       // soft waves
        case 2: return {0.16f * Wave(0.7f * s), 0.26f};                    // big waves
        case 3: return {0.15f * Zig(2 * s), 0.27f};                        // zigzag
        case 4: return {0.06f * Zig(7 * s), 0.36f};                        // crimps
        case 5: return {0.14f * Wave(2.5f * s), 0.28f};                    // ringlets
        case 6: return {0, 0.38f * (0.85f + 0.15f * std::fabs(std::sin(4 * kPi * s)))};  // braid
        case 7: return {0.12f * Wave(5 * s), 0.22f};                       // coils
        case 8: return {0.18f * std::sin(kPi * s), 0.26f};                 // one S sweep
        case 9: return {0, 0.16f + 0.28f * (1 - v)};                       // flared ends
        case 10: return {0, 0.38f};                                        // rope twist
        case 11: return {0, 0.42f * (0.5f + 0.5f * std::fabs(std::sin(3 * kPi * s)))};  // bubble ponytail
        case 12: return {0, 0.40f - 0.12f * Frac(8 * s)};                  // feathered
        case 13: return {0, 0.42f * (1 - 0.45f * Frac(3 * s))};            // layered spikes
        case 14: return {0.12f * Wave(2 * s), 0.14f, true};                // twin twist
        case 15: return {0, 0.36f};                                        // fishtail braid
        case 16: {                                                         // beads on a strand
            const float d = (Frac(4 * s) - 0.5f) / 0.2f;
            return {0, 0.18f + 0.24f * std::sqrt(std::max(0.0f, 1 - d * d))};
        }
        case 17: return {0.05f * Wave(11 * s) + 0.04f * Wave(17 * s + 0.3f), 0.34f};  // kinky
        case 18: return {0.08f * Wave(1.5f * s), 0.34f};                   // two-tone stripes
        case 19: return {0.03f * Wave(3 * s), 0.36f * (0.85f + 0.15f * std::cos(12 * kPi * s))};  // locks
        case 20: return {0, 0.30f + 0.10f * std::fabs(std::sin(5 * kPi * s))};  // scalloped
        case 21: return {0.18f * (1 - v) * Wave(2 * s), 0.26f};            // waves growing to the tip
        case 22: return {0.14f * Zig(3 * s), 0.24f};                       // lightning
        default: return {};                                                // straight
    }
}

// Light of the strand lines and the texture's own pattern, about 0.5 .. 1.
float LightOf(int type, float s, float x, float phase) {
    float light = 0.80f + 0.08f * std::sin(x * 7 * kPi + phase) + 0.05f * std::sin(x * 17 * kPi + 2 * phase);
    light += 0.15f * std::exp(-std::pow((x + 0.35f) / 0.25f, 2.0f));  // sheen
    light *= 0.84f + 0.16f * (1 - x * x);                              // rounded body
    switch (type) {
        case 5: light *= 0.7f + 0.3f * Band(2.5f * s + 0.25f * x); break;
        case 6: light *= 0.6f + 0.4f * std::sin(kPi * Frac(4 * s + 0.3f * std::fabs(x))); break;
        case 7: light *= 0.7f + 0.3f * Band(5 * s + 0.3f * x); break;
        case 10: light *= 0.65f + 0.35f * Band(6 * s + 0.8f * x); break;
        case 11: light *= 0.75f + 0.25f * std::fabs(std::sin(3 * kPi * s)); break;
        case 12: light *= 0.8f + 0.2f * Band(8 * s + 0.6f * std::fabs(x)); break;
        case 15: light *= 0.62f + 0.38f * std::sin(kPi * Frac(9 * s + 0.6f * std::fabs(x))); break;
        case 17: light *= 0.8f + 0.2f * Band(23 * s + 3 * x); break;
        case 18: light *= std::sin(x * 3 * kPi) > 0 ? 1.0f : 0.66f; break;
        case 19: light *= 0.72f + 0.28f * std::fabs(std::sin(6 * kPi * s)); break;
        case 22: light *= Wave(6 * s) > 0 ? 1.0f : 0.72f; break;
        default: break;
    }
    return light;
}

// Coverage (alpha) and position across the shape of one strand of the shape.
float Cover(float u, float centre, float half, float& x) {
    const float d = u - 0.5f - centre;
    x = half > 0 ? std::clamp(d / half, -1.0f, 1.0f) : 0.0f;
    return 1 - Smooth(half - kSoft, half, std::fabs(d));
}

std::shared_ptr<engine::Texture> Generate(int type, HairLength length) {
    const size_t l = static_cast<size_t>(length);
    const int height = kHeights[l];
    const float phase = 0.7f * static_cast<float>(type) + 0.3f * static_cast<float>(l);
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * height * 4));
    for (int row = 0; row < height; ++row) {
        // Row 0 is the root end (v = 1).
        const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        const float s = (1 - v) * kRepeats[l];
        Shape shape = ShapeOf(type, s, v);
        // A rounded tip and a rounded root that fades in, so strands starting at different
        // heights overlap in soft scallops instead of square steps.
        const float tip = std::sqrt(std::clamp(v / kTaper, 0.0f, 1.0f)) *
                          std::sqrt(std::clamp((1 - v) / kRootRound, 0.0f, 1.0f));
        // The very end fades too, so the tip's last rows are soft and the bottom row clear.
        const float root = Smooth(1.0f, 0.96f, v) * Smooth(1.5f / static_cast<float>(height), 0.03f, v);
        shape.half *= tip;
        for (int col = 0; col < kWidth; ++col) {
            const float u = (static_cast<float>(col) + 0.5f) / kWidth;
            float x = 0;
            float alpha = Cover(u, shape.centre, shape.half, x);
            float light = LightOf(type, s, x, phase);
            if (shape.twin) {
                float x2 = 0;
                const float a2 = Cover(u, -shape.centre, shape.half, x2);
                // The strand in front swaps at every crossing.
                const bool secondInFront = Wave(2 * s + 0.25f) > 0;
                if ((secondInFront && a2 > 0.05f) || a2 > alpha) light = LightOf(type, s, x2, phase + 1) * (secondInFront ? 1.0f : 0.85f);
                alpha = std::max(alpha, a2);
            }
            light *= 0.9f + 0.1f * Smooth(1.0f, 0.85f, v);  // roots a touch darker
            const uint8_t c = static_cast<uint8_t>(std::clamp(light, 0.0f, 1.0f) * 255);
            uint8_t* p = &rgba[(static_cast<size_t>(row) * kWidth + static_cast<size_t>(col)) * 4];
            p[0] = p[1] = p[2] = c;
            p[3] = static_cast<uint8_t>(std::clamp(alpha * root, 0.0f, 1.0f) * 255);
        }
    }
    auto tex = engine::Texture::Create(kWidth, height, std::move(rgba));
    tex->name = "Hair" + std::to_string(type) + "_" + std::to_string(static_cast<int>(length));
    tex->filterMode = engine::FilterMode::Bilinear;
    return tex;
}
}  // namespace

std::shared_ptr<engine::Texture> HairTextures::Get(int type, HairLength length) {
    static std::array<std::array<std::shared_ptr<engine::Texture>, 3>, kTypeCount> cache;
    type = std::clamp(type, 0, kTypeCount - 1);
    auto& slot = cache[static_cast<size_t>(type)][static_cast<size_t>(length)];
    if (!slot) slot = Generate(type, length);
    return slot;
}

namespace {
// Shared materials can be tinted by whoever holds one, so a reset drops them; the textures
// are fixed art and stay.
std::array<std::vector<std::shared_ptr<engine::Material>>, 3> g_materials;
const bool kResetRegistered = engine::ResetRegistry::Register("HairTextures", [] {
    for (auto& list : g_materials) list.clear();
});
}  // namespace

const std::vector<std::shared_ptr<engine::Material>>& HairTextures::Materials(HairLength length) {
    auto& list = g_materials[static_cast<size_t>(length)];
    if (list.empty()) {
        for (int t = 0; t < kTypeCount; ++t) {
            auto m = engine::Material::Create(Get(t, length), "Hair" + std::to_string(t));
            m->SetColor32(engine::Material::TINT_COLOR, engine::Material::NEUTRAL_TINT);
            list.push_back(std::move(m));
        }
    }
    return list;
}

}  // namespace content

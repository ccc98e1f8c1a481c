#include "content/art/HairTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/ResetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content {
namespace {
struct LengthStyle {
    int height;       // pixels along the strand
    int streaks;      // light lines across the width
    float taper;      // fraction of v that narrows to the tip
};
constexpr std::array<LengthStyle, 3> kStyles{{{128, 5, 0.22f}, {256, 7, 0.16f}, {512, 9, 0.12f}}};
constexpr int kWidth = 64;

float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Straight hair: parallel streaks with a soft sheen, a rounded, tapering tip
// and slightly darker roots.
std::shared_ptr<engine::Texture> Straight(HairLength length) {
    const LengthStyle& s = kStyles[static_cast<size_t>(length)];
    std::mt19937 rng(1000u + static_cast<unsigned>(length));
    std::uniform_real_distribution<float> phase(0, 2 * std::numbers::pi_v<float>);
    float p1 = phase(rng), p2 = phase(rng), p3 = phase(rng);
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth * s.height * 4));
    for (int row = 0; row < s.height; ++row) {
        // Top row first: row 0 is the root end (v = 1).
        float v = 1.0f - (row + 0.5f) / s.height;
        float halfWidth = 0.5f * std::sqrt(std::clamp(v / s.taper, 0.0f, 1.0f));
        for (int x = 0; x < kWidth; ++x) {
            float u = (x + 0.5f) / kWidth;
            float off = std::fabs(u - 0.5f);
            float edge = 1.0f - Smooth(halfWidth - 0.12f, halfWidth, off);
            float wave = 0.5f + 0.5f * std::sin(u * s.streaks * 2 * std::numbers::pi_v<float> + p1 + v * 0.6f);
            float fine = 0.5f + 0.5f * std::sin(u * s.streaks * 5.3f * std::numbers::pi_v<float> + p2);
            float sheen = std::exp(-std::pow((u - 0.38f - 0.04f * std::sin(v * 9 + p3)) / 0.09f, 2.0f));
            float light = 0.78f + 0.12f * wave + 0.06f * fine + 0.16f * sheen;
            light *= 0.88f + 0.12f * Smooth(1.0f, 0.8f, v);  // roots a touch darker
            uint8_t c = static_cast<uint8_t>(std::clamp(light, 0.0f, 1.0f) * 255);
            uint8_t* p = &rgba[(static_cast<size_t>(row) * kWidth + static_cast<size_t>(x)) * 4];
            p[0] = p[1] = p[2] = c;
            p[3] = static_cast<uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255);
        }
    }
    auto tex = engine::Texture::Create(kWidth, s.height, std::move(rgba));
    tex->name = "HairStraight" + std::to_string(static_cast<int>(length));
    return tex;
}
}  // namespace

std::shared_ptr<engine::Texture> HairTextures::Get(int type, HairLength length) {
    static std::array<std::array<std::shared_ptr<engine::Texture>, 3>, kTypeCount> cache;
    type = std::clamp(type, 0, kTypeCount - 1);
    auto& slot = cache[static_cast<size_t>(type)][static_cast<size_t>(length)];
    if (!slot) slot = Straight(length);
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

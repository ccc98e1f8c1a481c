#pragma once
// Material: a texture and named properties (colours, floats). The one the
// renderer reads itself is the tint "_TintColor": vertex colours are multiplied
// by 2 x tint per channel (tint channels as 8-bit / 255), clamped, so
// (128, 128, 128, 128) is neutral and (100, 100, 100, 255) darkens and makes opaque.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"

namespace engine {

class Texture;

class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Texture> texture, std::string name = {});

    static std::shared_ptr<Material> Create(std::shared_ptr<Texture> texture = nullptr, std::string name = {});
    // An independent copy (same texture, copied properties).
    std::shared_ptr<Material> Clone() const;

    std::shared_ptr<Texture> mainTexture;
    std::string name;

    void SetColor(std::string_view property, Color value);
    // Opaque white (with a log line) when the property is missing; a missing "_TintColor" reads neutral.
    Color GetColor(std::string_view property) const;
    void SetColor32(std::string_view property, Color32 value) { SetColor(property, Color::From32(value)); }
    Color32 GetColor32(std::string_view property) const { return GetColor(property).To32(); }
    void SetFloat(std::string_view property, float value);
    // 0 (with a log line) when the property is missing.
    float GetFloat(std::string_view property) const;
    // A colour or float property of that name has been set.
    bool HasProperty(std::string_view property) const;

    // The tint as the renderer applies it; neutral (128, 128, 128, 128) when there is none.
    bool hasTint() const { return hasTint_; }
    Color32 tint32() const { return tint32_; }

    // The name the renderer reads the tint from.
    static constexpr std::string_view TINT_COLOR = "_TintColor";
    static constexpr Color32 NEUTRAL_TINT{128, 128, 128, 128};
    // One channel: min(255, c * 2 * t / 255), rounded down, so t = 128 returns c unchanged.
    static uint8_t TintChannel(uint8_t c, uint8_t t) {
        const unsigned v = (static_cast<unsigned>(c) * static_cast<unsigned>(t) * 2u) / 255u;
        return static_cast<uint8_t>(v > 255u ? 255u : v);
    }
    static Color32 ApplyTint(Color32 c, Color32 tint) {
        return {TintChannel(c.r, tint.r), TintChannel(c.g, tint.g), TintChannel(c.b, tint.b), TintChannel(c.a, tint.a)};
    }

private:
    struct ColorProperty {
        std::string name;
        Color value;
    };
    struct FloatProperty {
        std::string name;
        float value;
    };
    std::vector<ColorProperty> colors_;
    std::vector<FloatProperty> floats_;
    bool hasTint_ = false;
    Color32 tint32_ = NEUTRAL_TINT;
};

}  // namespace engine

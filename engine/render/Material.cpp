/*
 * Stores a material's named colours and floats in two small lists searched from the front, and
 * copies them for a drawable that wants its own. Setting the tint colour also refreshes an 8-bit
 * copy and a flag, so drawing code can read the tint without a lookup by name.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::shared_ptr<Texture> texture, std::string name_)
    : mainTexture(std::move(texture)), name(std::move(name_)) {}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Texture> texture, std::string name) {
    return std::make_shared<Material>(std::move(texture), std::move(name));
}

// The texture pointer is copied, not the texture, so both materials draw from the same one. Later
// property changes on either side do not reach the other.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(mainTexture, name);
    m->colors_ = colors_;
    m->floats_ = floats_;
    m->hasTint_ = hasTint_;
    m->tint32_ = tint32_;
    return m;
}

void Material::SetColor(std::string_view property, Color value) {
    // The tint is still stored in the list below as well, so GetColor returns the value at full
    // precision, not the rounded 8-bit one.
    if (property == TINT_COLOR) {
        hasTint_ = true;
        tint32_ = value.To32();
    }
    for (auto& p : colors_) {
        if (p.name == property) {
            p.value = value;
            return;
        }
    }
    // Reached only when no entry has this name, which keeps names unique within the list.
    colors_.push_back({std::string(property), value});
}

Color Material::GetColor(std::string_view property) const {
    for (const auto& p : colors_)
        if (p.name == property) return p.value;
    // Every material reads as tinted neutrally until a tint is set.
    if (property == TINT_COLOR) return Color::From32(NEUTRAL_TINT);
    Log::Warning("Material '" + name + "': no colour property '" + std::string(property) + "'");
    return {};
}

void Material::SetFloat(std::string_view property, float value) {
    for (auto& p : floats_) {
        if (p.name == property) {
            p.value = value;
            return;
        }
    }
    floats_.push_back({std::string(property), value});
}

float Material::GetFloat(std::string_view property) const {
    for (const auto& p : floats_)
        if (p.name == property) return p.value;
    Log::Warning("Material '" + name + "': no float property '" + std::string(property) + "'");
    return 0.0f;
}

// A tint that was never set counts as missing here, although GetColor gives a neutral value for
// it.
bool Material::HasProperty(std::string_view property) const {
    for (const auto& p : colors_)
        if (p.name == property) return true;
    for (const auto& p : floats_)
        if (p.name == property) return true;
    return false;
}

}  // namespace engine

/*
 * Looks up a material's settable properties by name, sets them by enum value, and makes shared
 * materials, among them one default that every caller gets.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

MaterialProperty Material::PropertyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, MaterialProperty> NAMES[] = {
        {"_EmissionMap", MaterialProperty::EmissionMap},
        {"_EmissionColor", MaterialProperty::EmissionColor},
    };
    // The match is exact, so "_emissionMap" gives Unknown, which both setters ignore.
    for (const auto& [known, property] : NAMES) {
        if (known == name) {
            return property;
        }
    }
    return MaterialProperty::Unknown;
}

void Material::SetColor(MaterialProperty property, Color value) {
    if (property == MaterialProperty::EmissionColor) {
        emissionColor = value;
    }
}

void Material::SetTexture(MaterialProperty property, TexturePtr value) {
    if (property == MaterialProperty::EmissionMap) {
        emissionMap = std::move(value);
    }
}

MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

// Built on the first call and then shared, so a change through the pointer would show wherever it
// is worn.
const MaterialPtr& DefaultMaterial() {
    static const MaterialPtr material = MakeMaterial();
    return material;
}

} // namespace engine

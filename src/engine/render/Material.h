#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string_view>

namespace engine {

enum class Blend {
    Opaque,
    Alpha,    ///< glass and ghosts: seen through by the alpha, and no obstacle to light
    Additive, ///< glow: adds colour times alpha to what lies behind, and is never lit
};

/// The members of a material that can be set by name.
enum class MaterialProperty { Unknown, EmissionMap, EmissionColor };

/// How a part of a mesh looks: vertex colour times `color` times `texture`, lit by the scene, plus the emission.
/// Everything without a texture is drawn together, so prefer vertex colours.
struct Material {
    Color color = colors::WHITE;
    TexturePtr texture;
    /// Multiplies the emission colour; none counts as white.
    TexturePtr emissionMap;
    Color emissionColor = colors::BLACK;
    Blend blend = Blend::Opaque;
    /// Shines in its own colour, as if every vertex had a glow of 1.
    bool unlit = false;

    /// "_EmissionMap" or "_EmissionColor". Setting an unknown property does nothing.
    static MaterialProperty PropertyNamed(std::string_view name);
    void SetColor(MaterialProperty property, Color value);
    void SetTexture(MaterialProperty property, TexturePtr value);

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

/// `MakeMaterial({.color = tint, .blend = Blend::Alpha})`
MaterialPtr MakeMaterial(Material material = {});

/// Plain vertex colours: what a part without a material of its own wears. Not to be changed.
const MaterialPtr& DefaultMaterial();

} // namespace engine

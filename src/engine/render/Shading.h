#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Light is added up in linear terms while it is baked. From then on it is a "brightness": the factor by which it
// multiplies a colour as the screen shows it.
namespace engine {

/// The brightness that a full byte of a lightmap stands for.
inline constexpr float FULL_BRIGHTNESS = 2;
/// Channels above the knee rise only by this slope, instead of being cut off at 1.
inline constexpr float HIGHLIGHT_KNEE = 0.78f;
inline constexpr float HIGHLIGHT_SLOPE = 0.25f;
/// Even black gives back this much light, which keeps the form of dark things readable.
inline constexpr float SHEEN = 0.035f;

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}
inline Vec4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}
inline Pixel ToPixel(Vec4 color) {
    const glm::ivec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {std::uint8_t(bytes.r), std::uint8_t(bytes.g), std::uint8_t(bytes.b), std::uint8_t(bytes.a)};
}
inline Vec4 Premultiplied(Color color) {
    return {Rgb(color) * color.a, color.a};
}

Vec3 ToLinear(Color color);
Vec3 ToBrightness(Vec3 linearLight);

/// How much of a vertex's look owes nothing to the light, from 0 to 1.
inline float GlowOf(const Vertex& vertex, const Material& material) {
    return material.unlit || material.blend == Blend::Additive ? 1 : std::min(vertex.glow, 1.0f);
}

/// What the light's brightness is multiplied with.
inline Vec3 Reflectance(const Vertex& vertex, const Material& material) {
    return Rgb(vertex.color * material.color) * (1 - SHEEN) + SHEEN;
}

/// A vertex as it is drawn, but for its textures: premultiplied, with an alpha of 0 for what only adds light.
Vec4 Shade(const Vertex& vertex, const Material& material, Vec3 brightness);

/// Carries vertices from a mesh's space into the world.
class VertexTransform {
public:
    explicit VertexTransform(const Mat4& toWorld);

    /// A mirrored mesh's triangles face the other way unless two corners are swapped.
    bool Mirrors() const { return _mirrors; }
    Vec3 Position(Vec3 position) const { return _axes * position + _origin; }
    Vec3 Normal(Vec3 normal) const {
        const Vec3 turned = _normalAxes * normal;
        return turned / std::sqrt(glm::dot(turned, turned) + 1e-30f);
    }

private:
    glm::mat3 _axes;
    Vec3 _origin;
    bool _mirrors;
    glm::mat3 _normalAxes;
};

} // namespace engine

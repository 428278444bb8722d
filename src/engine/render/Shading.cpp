#include "engine/render/Shading.h"

namespace engine {
namespace {

constexpr float GAMMA = 2.2f;
/// Lower than the true one, which deepens the shade between the pools of light.
constexpr float LIGHT_GAMMA = 1.95f;
/// The linear light that even the brightest lamp only nears.
constexpr float BRIGHTEST_LIGHT = 3;

/// The mesh shader does the same to what has a lightmap.
Vec3 EaseHighlights(Vec3 color) {
    return glm::min(color, HIGHLIGHT_KNEE + (color - HIGHLIGHT_KNEE) * HIGHLIGHT_SLOPE);
}

} // namespace

Vec3 ToLinear(Color color) {
    return glm::pow(Rgb(color), Vec3(GAMMA));
}

Vec3 ToBrightness(Vec3 linearLight) {
    // All channels are held back alike, so that a strong light keeps its hue.
    const float strongest = std::max({linearLight.r, linearLight.g, linearLight.b}) / BRIGHTEST_LIGHT;
    return glm::pow(linearLight / std::sqrt(1 + strongest * strongest), Vec3(1 / LIGHT_GAMMA));
}

Vec4 Shade(const Vertex& vertex, const Material& material, Vec3 brightness) {
    const Color own = vertex.color * material.color;
    Vec3 color =
        glm::mix(EaseHighlights(Reflectance(vertex, material) * brightness), Rgb(own), GlowOf(vertex, material));
    if (!material.emissionMap) {
        color += Rgb(material.emissionColor);
    }
    if (material.blend == Blend::Opaque) {
        return {color, 1};
    }
    return {color * own.a, material.blend == Blend::Alpha ? own.a : 0};
}

VertexTransform::VertexTransform(const Mat4& toWorld)
    : _axes(toWorld), _origin(toWorld[3]), _mirrors(glm::determinant(_axes) < 0),
      _normalAxes(
          glm::mat3(glm::cross(_axes[1], _axes[2]), glm::cross(_axes[2], _axes[0]), glm::cross(_axes[0], _axes[1])) *
          (_mirrors ? -1.0f : 1.0f)) {}

} // namespace engine

/*
 * Fills in a draw style from a material, and gives each triangle its plane.
 */
#include "engine/render/draw/Surface.h"

namespace engine {

DrawStyle::DrawStyle(const Material& material)
    : texture(material.texture.get()), emissionMap(material.emissionMap.get()),
      emissionColor(emissionMap ? Pixel::From(material.emissionColor) : Pixel()),
      blended(material.blend != Blend::Opaque) {}

// The corners must already be in `vertices`. The normal keeps its length, so the plane tells sides
// apart but not distances.
void Surface::AddTriangle(glm::uvec3 corners) {
    const Vec3 first = vertices[corners.x].position;
    const Vec3 normal = glm::cross(vertices[corners.y].position - first, vertices[corners.z].position - first);
    triangles.push_back({corners, {normal, -glm::dot(normal, first)}});
}

} // namespace engine

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0}; ///< (0, 0) is a texture's top left
    Color color = colors::WHITE;
    float glow = 0; ///< 0 is lit by the scene, 1 shines in its own colour
};

/// Triangles in parts, one for each slot of a renderer's material array. A triangle (a, b, c) faces the way
/// cross(b - a, c - a) points; its back is not drawn.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> parts;
};

/// Meshes are shared and never change.
using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace engine

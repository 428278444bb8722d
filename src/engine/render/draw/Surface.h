#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Interior.h"
#include "engine/render/Material.h"

#include <vector>

namespace engine {

/// A vertex in the world, as the GPU takes it.
struct DrawVertex {
    Vec3 position;
    /// The finished colour, or with a lightmap the colour that it multiplies.
    Pixel color;
    Vec2 uv{0};
    glm::u16vec2 lightmapUv{0};

    bool operator==(const DrawVertex&) const = default;
};

/// What triangles must have in common to be drawn in one call.
struct DrawStyle {
    DrawStyle() = default;
    explicit DrawStyle(const Material& material);

    const Texture* lightmap = nullptr;
    const Texture* texture = nullptr;
    const Texture* emissionMap = nullptr;
    Pixel emissionColor; ///< of the map
    bool blended = false;
    /// Its vertices are the scenery's, which stay on the GPU.
    bool scenery = false;

    bool operator==(const DrawStyle&) const = default;
};

/// Neighbouring triangles of one style, which are culled and sorted together.
struct Surface {
    struct Triangle {
        glm::uvec3 corners;
        Vec4 plane; ///< positive in front
    };

    void AddTriangle(glm::uvec3 corners);

    DrawStyle style;
    Bounds bounds;
    Side side = Side::Both;
    std::vector<Triangle> triangles;
    std::vector<DrawVertex> vertices;
    /// Of scenery: where its vertices begin among those on the GPU.
    std::size_t firstVertex = 0;
};

} // namespace engine

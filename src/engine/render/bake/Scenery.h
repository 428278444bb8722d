#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Bounds.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// All that light is baked from: a scene's static meshes, lamps and sky, in world space.
struct Scenery {
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        const Material* material;
        Vec3 normal;
    };

    struct Lamp {
        LightSettings settings;
        Vec3 position;
        Vec3 forward;
        Vec3 right;
    };

    /// From what is running in a scene that has begun.
    explicit Scenery(Scene& scene);

    const Vertex& Corner(const Triangle& triangle, int corner) const { return vertices[triangle.corners[corner]]; }
    std::array<Vec3, 3> Positions(const Triangle& triangle) const;
    /// The most that any corner glows.
    float Glow(const Triangle& triangle) const;
    Bounds DetailBounds() const { return {atmosphere.detailMin, atmosphere.detailMax}; }
    /// Differs whenever the baked light would.
    std::uint64_t Fingerprint() const;

    const Atmosphere& atmosphere;
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Lamp> lamps;
    Bounds bounds;
};

} // namespace engine

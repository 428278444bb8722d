/*
 * Measures a mesh's extent along the three axes from its vertex positions.
 */
#pragma once

#include "engine/render/Mesh.h"

namespace content {

/// The upright box around a mesh.
struct Bounds {
    engine::Vec3 min;
    engine::Vec3 max;

    // The mesh needs at least one vertex to start from. `max` copies `min`, so `min` must stay
    // declared first.
    explicit Bounds(const engine::Mesh& mesh) : min(mesh.vertices.front().position), max(min) {
        for (const engine::Vertex& vertex : mesh.vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    }

    engine::Vec3 Size() const { return max - min; }
    engine::Vec3 Centre() const { return (min + max) / 2.0f; }
};

} // namespace content

/*
 * Includes every vertex position in a default-constructed engine::Bounds, which comes back as it
 * was for an empty mesh.
 */
#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

namespace content {

inline engine::Bounds BoundsOf(const engine::Mesh& mesh) {
    engine::Bounds bounds;
    for (const engine::Vertex& vertex : mesh.vertices) {
        bounds.Include(vertex.position);
    }
    return bounds;
}

} // namespace content

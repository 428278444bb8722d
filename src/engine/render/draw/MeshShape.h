#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace engine {

/// What drawing needs to know of a mesh, wherever it stands. Worked out once for all who share the mesh.
class MeshShape {
public:
    /// A part of the mesh with a numbering of its own.
    struct Part {
        std::vector<std::uint32_t> vertices; ///< of the mesh
        std::vector<glm::uvec3> triangles;
    };

    /// Where two triangles meet. Each is given by its plane; the second is zero along an open border.
    struct Edge {
        Vec3 from;
        Vec3 to;
        Vec4 planes[2];
        /// The numbers of the places that it joins, the same for every edge that meets there.
        std::uint32_t ends[2];
    };

    explicit MeshShape(MeshPtr mesh);

    const Mesh& GetMesh() const { return *_mesh; }
    const Bounds& LocalBounds() const { return _bounds; }
    const std::vector<Part>& Parts() const { return _parts; }
    /// The edges that can be part of a silhouette.
    const std::vector<Edge>& Creases() const;

private:
    MeshPtr _mesh;
    Bounds _bounds;
    std::vector<Part> _parts;
    mutable std::vector<Edge> _creases;
};

} // namespace engine

#pragma once

#include "engine/render/Mesh.h"

// The kit's groundwork: faces added to a mesh, and meshes joined.
namespace content {

/// A flat convex face in slot 0, clockwise as seen from its front. Repeated corners and faces without area are left
/// out.
void AddFace(engine::Mesh& mesh, std::vector<engine::Vec3> corners);
/// A face of a convex solid around the origin, wound either way.
void AddOutwardFace(engine::Mesh& mesh, std::vector<engine::Vec3> corners);
/// Joins rings of equally many points with a skin of faces.
void AddSkin(engine::Mesh& mesh, const std::vector<std::vector<engine::Vec3>>& rings);

void AppendMesh(engine::Mesh& mesh, const engine::Mesh& other);
/// The same triangles with equal vertices shared and unused ones gone.
engine::Mesh Welded(const engine::Mesh& mesh);

} // namespace content

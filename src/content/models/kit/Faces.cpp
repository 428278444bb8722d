/*
 * Turns lists of corners into triangles and joins or compacts the resulting meshes. AddOutwardFace
 * and AddSkin both end in AddFace, which cleans the corners, derives one normal from their winding
 * and writes to slot 0. Winding therefore decides which way a face looks, and collapsed faces can
 * be passed in without checks.
 */
#include "content/models/kit/Faces.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace content {

using engine::Mesh;
using engine::Vec3;

namespace {

/// Along the face's normal, and twice as long as its area.
Vec3 AreaVector(const std::vector<Vec3>& corners) {
    // Adds up the cross products of a fan from corner 0. A clockwise unit square in the xy plane
    // gives (0, 0, -2): it faces -z and has area 1.
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

} // namespace

void AddFace(Mesh& mesh, std::vector<Vec3> corners) {
    const auto coincide = [](Vec3 a, Vec3 b) { return engine::IsZero(a - b); };
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    // `unique` compares only neighbours in the list, so the last corner is checked against the
    // first separately.
    if (corners.size() > 1 && coincide(corners.front(), corners.back())) {
        corners.pop_back();
    }
    const Vec3 area = AreaVector(corners);
    // Without this, a face with no area would have its normal divided by a length of zero.
    if (glm::length(area) < 1e-10f) {
        return;
    }

    mesh.parts.resize(std::max<std::size_t>(mesh.parts.size(), 1));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Each face gets vertices of its own, so edges between faces stay hard.
    for (Vec3 corner : corners) {
        mesh.vertices.push_back({.position = corner, .normal = glm::normalize(area)});
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        mesh.parts[0].insert(mesh.parts[0].end(), {first, first + i - 1, first + i});
    }
}

void AddOutwardFace(Mesh& mesh, std::vector<Vec3> corners) {
    // As the origin is inside the solid, an outward normal points the same way as any of the
    // face's corners.
    if (glm::dot(AreaVector(corners), corners[0]) < 0) {
        std::ranges::reverse(corners);
    }
    AddFace(mesh, std::move(corners));
}

void AddSkin(Mesh& mesh, const std::vector<std::vector<Vec3>>& rings) {
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        const auto& below = rings[ring - 1];
        const auto& above = rings[ring];
        for (std::size_t i = 0; i < below.size(); ++i) {
            // The last point joins up with the first. Where a ring has shrunk to a point, AddFace
            // reduces the quad to a triangle.
            const std::size_t next = (i + 1) % below.size();
            AddFace(mesh, {below[i], below[next], above[next], above[i]});
        }
    }
}

void AppendMesh(Mesh& mesh, const Mesh& other) {
    // Taken before the vertices are appended, as it is what shifts the other mesh's indices.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), other.vertices.begin(), other.vertices.end());
    mesh.parts.resize(std::max(mesh.parts.size(), other.parts.size()));
    for (std::size_t slot = 0; slot < other.parts.size(); ++slot) {
        for (std::uint32_t index : other.parts[slot]) {
            mesh.parts[slot].push_back(first + index);
        }
    }
}

Mesh Welded(const Mesh& mesh) {
    Mesh welded{.parts = mesh.parts};
    // The keys view the bytes of the source mesh, which does not change here; views into
    // `welded.vertices` would dangle when it grows. Vertices must match bit for bit to be shared.
    std::unordered_map<std::string_view, std::uint32_t> indexOfBytes;
    for (auto& part : welded.parts) {
        for (std::uint32_t& index : part) {
            const engine::Vertex& vertex = mesh.vertices[index];
            const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
            const auto [entry, isNew] = indexOfBytes.try_emplace(bytes, welded.vertices.size());
            if (isNew) {
                welded.vertices.push_back(vertex);
            }
            index = entry->second;
        }
    }
    return welded;
}

} // namespace content

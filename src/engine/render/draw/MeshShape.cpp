/*
 * Prepares a mesh for posing and for outlines. The constructor renumbers the vertices of each part
 * and gathers the bounds. `Creases` pairs up the triangles' edges by position when first asked,
 * and keeps the result.
 */
#include "engine/render/draw/MeshShape.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

/// Names a position to a tenth of a millimetre, so that the separate vertices of flat faces are seen to meet.
std::uint64_t KeyOf(Vec3 position) {
    // Each axis gets 21 bits, negative steps wrapping round, so positions about 209.7 metres apart
    // along an axis share a key.
    const glm::u64vec3 steps(glm::i64vec3(glm::round(position * 10'000.0f)) & std::int64_t(0x1fffff));
    return steps.x << 42 | steps.y << 21 | steps.z;
}

} // namespace

MeshShape::MeshShape(MeshPtr mesh) : _mesh(std::move(mesh)) {
    for (const std::vector<std::uint32_t>& indices : _mesh->parts) {
        Part& part = _parts.emplace_back();
        std::vector<int> numbers(_mesh->vertices.size(), -1);
        // Numbers vertices by first use: indices 7, 9, 7 become 0, 1, 0. Vertices that no triangle
        // uses do not widen the bounds.
        const auto numberOf = [&](std::uint32_t vertex) {
            if (numbers[vertex] < 0) {
                numbers[vertex] = static_cast<int>(part.vertices.size());
                part.vertices.push_back(vertex);
                _bounds.Include(_mesh->vertices[vertex].position);
            }
            return numbers[vertex];
        };
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            // Separate statements fix the order of numbering, which the order of evaluating
            // arguments would not.
            const auto a = numberOf(indices[first]);
            const auto b = numberOf(indices[first + 1]);
            part.triangles.emplace_back(a, b, numberOf(indices[first + 2]));
        }
    }
}

const std::vector<MeshShape::Edge>& MeshShape::Creases() const {
    if (!_creases.empty()) {
        return _creases;
    }
    // Neighbouring triangles run along their common edge in opposite directions.
    std::multimap<std::pair<std::uint64_t, std::uint64_t>, std::size_t> unmatched;
    std::unordered_map<std::uint64_t, std::uint32_t> places;
    const auto placeOf = [&](std::uint64_t key) {
        return places.try_emplace(key, static_cast<std::uint32_t>(places.size())).first->second;
    };
    for (const Part& part : _parts) {
        for (const glm::uvec3& triangle : part.triangles) {
            const auto at = [&](int corner) { return _mesh->vertices[part.vertices[triangle[corner % 3]]].position; };
            const Vec3 normal = glm::normalize(glm::cross(at(1) - at(0), at(2) - at(0)));
            const Vec4 plane(normal, -glm::dot(normal, at(0)));
            // A triangle without area has no finite normal and adds no edges.
            for (int corner = 0; corner < 3 && IsFinite(normal); ++corner) {
                const std::uint64_t from = KeyOf(at(corner));
                const std::uint64_t to = KeyOf(at(corner + 1));
                // A matched edge is taken out, so a third triangle on the same edge starts a new
                // one.
                if (const auto match = unmatched.find({to, from}); match != unmatched.end()) {
                    _creases[match->second].planes[1] = plane;
                    unmatched.erase(match);
                } else {
                    unmatched.insert({{from, to}, _creases.size()});
                    _creases.push_back({at(corner), at(corner + 1), {plane, Vec4(0)}, {placeOf(from), placeOf(to)}});
                }
            }
        }
    }
    // Drops edges whose faces are within about 0.8 degrees of level with each other. Open borders
    // have a zero second plane, hence a dot product of 0, and stay. This must come last, because
    // `unmatched` holds indices into the list.
    std::erase_if(_creases,
                  [](const Edge& edge) { return glm::dot(Vec3(edge.planes[0]), Vec3(edge.planes[1])) > 0.9999f; });
    return _creases;
}

} // namespace engine

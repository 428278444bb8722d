/*
 * Gathers what light is baked from out of a running scene and sums it up in one number. The
 * constructor has AddMesh append each static mesh to one shared vertex list, with triangles that
 * index into it, and then copies the lights. Materials and the atmosphere are only pointed to, so
 * they must outlive the scenery. Fingerprint hashes these lists in their order, so the same
 * content in another order gives another value.
 */
#include "engine/render/bake/Scenery.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shading.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

void AddMesh(Scenery& scenery, const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    const VertexTransform transform(renderer.Object().WorldMatrix());
    // Indices in a mesh count from its own first vertex, so they are shifted by what is already in
    // the list: index 2 after 100 vertices becomes 102.
    const auto base = static_cast<std::uint32_t>(scenery.vertices.size());
    for (Vertex vertex : mesh.vertices) {
        vertex.position = transform.Position(vertex.position);
        vertex.normal = transform.Normal(vertex.normal);
        scenery.bounds.Include(vertex.position);
        scenery.vertices.push_back(vertex);
    }
    for (std::size_t slot = 0; slot < mesh.parts.size(); ++slot) {
        const std::vector<std::uint32_t>& indices = mesh.parts[slot];
        // Indices left over at the end are ignored: 7 of them make two triangles.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            Scenery::Triangle triangle{{base + indices[first], base + indices[first + 1], base + indices[first + 2]},
                                       renderer.Materials()[slot].get()};
            // Mirroring reverses the winding, which would turn the normal computed below to the
            // wrong side.
            if (transform.Mirrors()) {
                std::swap(triangle.corners[1], triangle.corners[2]);
            }
            const auto [a, b, c] = scenery.Positions(triangle);
            // The cross product's length is twice the area. A triangle with next to none has no
            // usable normal and is left out, though its vertices stay.
            if (const Vec3 facing = glm::cross(b - a, c - a); glm::length(facing) > 1e-9f) {
                triangle.normal = glm::normalize(facing);
                scenery.triangles.push_back(triangle);
            }
        }
    }
}

/// FNV-1a, a word at a time.
class Hash {
public:
    /// Takes values without padding, in whole words.
    template <class... Values>
    void Add(const Values&... values) {
        const auto addOne = [this](const auto& value) {
            // The cast compiles only if the value's size is a multiple of four bytes.
            for (const std::uint32_t word : std::bit_cast<std::array<std::uint32_t, sizeof(value) / 4>>(value)) {
                _value = (_value ^ word) * 0x100000001b3;
            }
        };
        (addOne(values), ...);
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

} // namespace

Scenery::Scenery(Scene& scene) : atmosphere(scene.GetSystem<Atmosphere>()) {
    for (const MeshRenderer* renderer : MeshRenderer::RunningIn(scene)) {
        if (renderer->IsStatic() && renderer->GetMesh()) {
            AddMesh(*this, *renderer);
        }
    }
    // Unlike meshes, lights are taken whether or not they are static.
    for (const Light* light : Light::RunningIn(scene)) {
        const SceneObject& object = light->Object();
        lamps.push_back({light->Settings(), object.Position(), object.Forward(), object.Right()});
    }
}

std::array<Vec3, 3> Scenery::Positions(const Triangle& triangle) const {
    return {Corner(triangle, 0).position, Corner(triangle, 1).position, Corner(triangle, 2).position};
}

float Scenery::Glow(const Triangle& triangle) const {
    const auto at = [&](int corner) { return GlowOf(Corner(triangle, corner), *triangle.material); };
    return std::max({at(0), at(1), at(2)});
}

std::uint64_t Scenery::Fingerprint() const {
    Hash hash;
    for (const Vertex& vertex : vertices) {
        hash.Add(vertex);
    }
    for (const Triangle& triangle : triangles) {
        // An address can change from run to run, so the material's values are hashed in its place.
        // A further material property that affects the bake has to be added here.
        const Material& material = *triangle.material;
        // The normal is left out because it follows from the corners. The flag is widened to an
        // int to fill a whole word.
        hash.Add(triangle.corners, material.color, material.emissionColor, material.blend, int(material.unlit));
    }
    for (const Lamp& lamp : lamps) {
        hash.Add(lamp);
    }
    hash.Add(atmosphere.towardSun, atmosphere.sunLight, atmosphere.skyLight, atmosphere.ambient, DetailBounds());
    return hash.Value();
}

} // namespace engine

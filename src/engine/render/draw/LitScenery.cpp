/*
 * Cuts the baked scenery into pieces that can be culled one by one. The constructor assigns each
 * triangle to a cell by side, layer and place, and within the cell to one surface for each style,
 * sharing equal vertices. The finished surfaces move into `_pieces`, whose order is also that of
 * the vertices in `Vertices`. A separate ray tracer over level ground answers `GroundBelow`.
 */
#include "engine/render/draw/LitScenery.h"

#include "engine/render/Shading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr float CELL_SIZE = 3;     ///< metres
constexpr float LARGE_AREA = 0.6f; ///< square metres

// An x of zero in the lightmap coordinates means that the vertex has no place in the lightmap. Its
// baked light is then shaded into the colour; otherwise the colour holds reflectance alone and the
// lightmap brings the light.
DrawVertex Lit(const Vertex& vertex, const Material& material, Pixel light, glm::u16vec2 lightmapUv) {
    const Vec4 color = lightmapUv.x != 0 ? Vec4(Reflectance(vertex, material), 1)
                                         : Shade(vertex, material, Rgb(light.ToColor()) * FULL_BRIGHTNESS);
    return {vertex.position, ToPixel(color), vertex.uv, lightmapUv};
}

/// Triangles are culled and sorted with those of the same cell.
struct Cell {
    Side side;
    LitScenery::Layer layer;
    // Steps along x and z, then whether the triangle is long. Height plays no part.
    std::array<int, 3> place;

    bool operator<(const Cell& other) const {
        return std::tie(side, layer, place) < std::tie(other.side, other.layer, other.place);
    }
};

Cell CellOf(const std::array<Vec3, 3>& corners, Vec3 normal, const Interior& interior) {
    using Layer = LitScenery::Layer;
    const auto [a, b, c] = corners;
    const Vec3 centre = (a + b + c) / 3.0f;
    const Side side = interior.SideOf({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    const Vec3 behind = centre - normal * 0.002f;
    // Indoors, a face is shell if the point 2 mm behind it falls outside the room. A floor at the
    // room's lowest height has that point below the room and is shell; a table top has it within
    // the room and is not. Outdoors, only level faces below the room's floor count.
    const bool shell = side == Side::Inside ? !interior.space.Contains({behind, behind})
                                            : normal.y > 0.99f && behind.y < interior.space.min.y;
    // Long ones are kept apart, so as not to swell the cell.
    const bool isLong = std::max(glm::distance(a, b), glm::distance(a, c)) > CELL_SIZE;
    const bool large = glm::length(glm::cross(b - a, c - a)) / 2 > LARGE_AREA;
    // Rounding down keeps cells on either side of zero apart: x = -1 gives -1, and x = 7.5 gives
    // 2. A long triangle at 7.5 is divided by 12 and gives 0; the flag in the key keeps it out of
    // the small cell 0.
    const glm::ivec3 place(glm::floor(centre / (isLong ? 4 * CELL_SIZE : CELL_SIZE)));
    return {side, shell ? Layer::Shell : large ? Layer::LargeFaces : Layer::Details, {place.x, place.z, isLong}};
}

} // namespace

LitScenery::LitScenery(const Scenery& scenery, BakedLight light, const Interior& interior)
    : _lightmap(Texture::Blank({1, 1})), _probes(std::move(light.probes)),
      _ground(scenery, [](const Scenery::Triangle& triangle) {
          // Takes faces tilted by up to about 26 degrees, so walls and blended surfaces never stop
          // the ray down to the ground.
          return triangle.normal.y > 0.9f && triangle.material->blend == Blend::Opaque;
      }) {
    _lightmap->SetPixels(light.lightmapSize, light.lightmap);

    std::map<Cell, std::vector<Surface>> cells;
    // For each source vertex, the number it last got in whichever surface used it. It is only a
    // guess for the surface at hand and is checked before use.
    std::vector<std::uint32_t> lastMadeFrom(scenery.vertices.size());
    for (std::size_t index = 0; index < scenery.triangles.size(); ++index) {
        const Scenery::Triangle& triangle = scenery.triangles[index];
        DrawStyle style(*triangle.material);
        style.scenery = true;
        style.lightmap = light.triangles[index].HasLightmap() ? _lightmap.get() : nullptr;
        std::vector<Surface>& cell = cells[CellOf(scenery.Positions(triangle), triangle.normal, interior)];
        const auto match = std::ranges::find(cell, style, &Surface::style);
        // The reference holds only until the cell's vector grows, so it is looked up anew for each
        // triangle.
        Surface& surface = match != cell.end() ? *match : cell.emplace_back(Surface{.style = style});

        glm::uvec3 corners;
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t source = triangle.corners[corner];
            const DrawVertex vertex = Lit(scenery.vertices[source], *triangle.material, light.vertices[source],
                                          light.triangles[index].lightmapUv[corner]);
            std::vector<DrawVertex>& vertices = surface.vertices;
            std::uint32_t& made = lastMadeFrom[source];
            // If the guess is 12 but this surface has 5 vertices, a new one is made as number 5. A
            // guess in range must also match in full, as the same source may have other lightmap
            // coordinates or belong to another surface.
            if (made >= vertices.size() || vertices[made] != vertex) {
                made = static_cast<std::uint32_t>(vertices.size());
                vertices.push_back(vertex);
            }
            corners[corner] = made;
            surface.bounds.Include(vertex.position);
        }
        surface.AddTriangle(corners);
    }
    std::size_t vertexCount = 0;
    for (auto& [place, cell] : cells) {
        for (Surface& surface : cell) {
            // Must count in the order in which `Vertices` joins the pieces. Surfaces of 4, 6 and 5
            // vertices start at 0, 4 and 10.
            surface.firstVertex = vertexCount;
            vertexCount += surface.vertices.size();
            surface.side = place.side;
            for (const Texture* texture : {surface.style.lightmap, surface.style.texture, surface.style.emissionMap}) {
                // A texture shared by many surfaces is listed once, so it counts once in
                // `TextureVersions`.
                if (texture && std::ranges::find(_textures, texture) == _textures.end()) {
                    _textures.push_back(texture);
                }
            }
            _pieces.push_back({std::move(surface), place.layer});
        }
    }
}

unsigned LitScenery::TextureVersions() const {
    unsigned sum = 0;
    for (const Texture* texture : _textures) {
        sum += texture->Version();
    }
    return sum;
}

std::vector<DrawVertex> LitScenery::Vertices() const {
    std::vector<DrawVertex> vertices;
    for (const auto& [surface, layer] : _pieces) {
        vertices.insert(vertices.end(), surface.vertices.begin(), surface.vertices.end());
    }
    return vertices;
}

std::optional<float> LitScenery::GroundBelow(Vec3 point, float reach) const {
    // A ray straight down from height 1.2 that hits after 0.45 gives a height of 0.75.
    const std::optional<RayTracer::Hit> hit = _ground.Nearest({point, -UP}, reach);
    return hit ? std::optional(point.y - hit->distance) : std::nullopt;
}

} // namespace engine

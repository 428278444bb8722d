/*
 * Measures light at the texels of a lightmap, at the vertices of triangles that have no place in
 * it and at probes in the air, then packs it all into one BakedLight. A texel or vertex first gets
 * a sample point on a triangle, and rays from there yield direct light, then indirect light and
 * contact shade. The indirect pass reads the direct light stored where its rays land, so the
 * direct pass has to be complete for texels and vertices alike before it starts. Vertices are
 * written last, as some fall back on the light of the probes.
 */
#include "engine/render/bake/LightBaker.h"

#include "engine/render/Barycentric.h"
#include "engine/render/Parallel.h"
#include "engine/render/Shading.h"
#include "engine/render/bake/LightSampler.h"
#include "engine/render/bake/LightmapLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int TEXEL_RAYS = 48;
constexpr int VERTEX_RAYS = 48;
// Cast for each of a probe's six sides, which makes 6 * 24 = 144 rays to look around from one
// probe.
constexpr int PROBE_RAYS = 24;
constexpr float SURFACE_CLEARANCE = 0.003f; ///< metres
/// Texels beyond a triangle's edge that filtering can still reach.
constexpr float FILTER_REACH = 1.5f;

/// Linear light at a texel or a vertex.
struct Measurement {
    // Doubles as the mark of a valid entry: Blur and WriteVertices take light only from entries
    // that still have it.
    std::optional<LightSample> sample; ///< none where nothing can be measured
    Vec3 direct{0};
    Vec3 indirect{0};
    float contactShade = 1;

    Vec3 Total() const { return (direct + indirect) * contactShade; }
};

// FULL_BRIGHTNESS itself is stored as 1, so whoever reads the pixel has to multiply by it again.
Pixel Encode(Vec3 brightness) {
    return ToPixel({brightness / FULL_BRIGHTNESS, 1});
}

/// The corner weights of the point of a triangle that is nearest to `point`.
Vec3 NearestWeights(Vec2 point, const LightmapLayout::Place& corners) {
    Vec3 weights = Barycentric(point, corners[0], corners[1], corners[2]);
    if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) {
        return weights;
    }
    // The point lies outside, so the nearest spot is on an edge. A quarter of the way from corner
    // 1 to corner 2 gives the weights (0, 0.75, 0.25).
    float nearest = INFINITY;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const Vec2 edge = corners[to] - corners[from];
        // The tiny addend turns 0 / 0 into 0 for an edge without length, which then counts as its
        // first corner.
        const float along =
            glm::clamp(glm::dot(point - corners[from], edge) / (glm::dot(edge, edge) + 1e-12f), 0.0f, 1.0f);
        if (const float distance = glm::distance(point, corners[from] + edge * along); distance < nearest) {
            nearest = distance;
            weights = Vec3(0);
            weights[from] = 1 - along;
            weights[to] = along;
        }
    }
    return weights;
}

template <class T>
T Weighted(const std::array<T, 3>& corners, Vec3 weights) {
    return corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z;
}

// The state of a single bake. The scenery is held by reference and has to outlive it. Denoise
// overwrites the measurements in place, so BakeLight makes a new object each time.
class LightBaker {
public:
    explicit LightBaker(const Scenery& scenery)
        : _scenery(scenery), _layout(scenery), _sampler(scenery), _texels(_layout.size.x * _layout.size.y),
          _vertices(scenery.vertices.size()) {}

    BakedLight Bake() {
        // Charts cover separate rectangles of the lightmap, so the threads write to different
        // texels and need no lock.
        ParallelFor(_layout.charts.size(), [this](std::size_t chart) { PlaceTexels(_layout.charts[chart]); });
        PlaceVertices();
        MeasureDirect(_texels);
        MeasureDirect(_vertices);
        // This pass reads the direct light of other entries but not their indirect light. That
        // limits it to one bounce and makes the order of the threads irrelevant.
        MeasureIndirect(_texels, TEXEL_RAYS);
        MeasureIndirect(_vertices, VERTEX_RAYS);

        BakedLight light(_scenery);
        // Empty bounds leave no probe out. The coarse grid skips the detailed space, which the
        // fine probes measure.
        BakeProbes(light.probes.fine, {});
        BakeProbes(light.probes.coarse, _scenery.DetailBounds());
        // Comes after the probes, whose rays still read the direct light that this overwrites.
        ParallelFor(_layout.charts.size(), [this](std::size_t chart) { Denoise(_layout.charts[chart]); });
        WriteLightmap(light);
        WriteVertices(light);
        return light;
    }

private:
    // Takes a position in the whole lightmap, not in a chart, and checks no bounds: callers clamp
    // first.
    Measurement& Texel(glm::ivec2 at) { return _texels[at.y * _layout.size.x + at.x]; }

    /// `inset` metres nearer to the triangle's middle, where it is clear of the neighbouring faces.
    LightSample SampleOn(const Scenery::Triangle& triangle, Vec3 weights, float inset) const {
        const std::array<Vec3, 3> corners = _scenery.Positions(triangle);
        const Vec3 position = Weighted(corners, weights);
        const Vec3 inward = Weighted(corners, Vec3(1.0f / 3)) - position;
        const Vec3 normal =
            Normalized(Weighted<Vec3>({_scenery.Corner(triangle, 0).normal, _scenery.Corner(triangle, 1).normal,
                                       _scenery.Corner(triangle, 2).normal},
                                      weights));
        // The shift toward the middle stops halfway, so that a small triangle is not overshot:
        // with the middle 0.03 m away, an inset of 0.02 m becomes 0.015 m. The clearance follows
        // the flat face normal, while light is measured against the smooth one unless that is
        // zero.
        return {position + inward * std::min(inset / (glm::length(inward) + 1e-6f), 0.5f) +
                    triangle.normal * SURFACE_CLEARANCE,
                IsZero(normal) ? triangle.normal : normal};
    }

    void PlaceTexels(const LightmapLayout::Chart& chart) {
        // Distance in texels to the closest triangle so far. Starting at FILTER_REACH leaves
        // texels further out than that without a sample, and where triangles compete the closer
        // one wins.
        std::vector<float> distances(chart.size.x * chart.size.y, FILTER_REACH);
        for (const std::uint32_t triangle : chart.triangles) {
            // Safe to dereference, because the layout gives a place to each triangle that it puts
            // in a chart.
            const LightmapLayout::Place& place = *_layout.places[triangle];
            // Covers the triangle's box rounded outward, so 2.3 to 5.6 visits texels 2 to 6, but
            // stays within the chart, as other charts lie next to it.
            const glm::ivec2 low = glm::max(glm::ivec2(glm::min(place[0], glm::min(place[1], place[2]))), chart.corner);
            const glm::ivec2 high = glm::min(glm::ivec2(glm::max(place[0], glm::max(place[1], place[2]))) + 1,
                                             chart.corner + chart.size - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const Vec3 weights = NearestWeights(Vec2(x, y), place);
                    const float distance = glm::distance(Vec2(x, y), Weighted(place, weights));
                    float& nearest = distances[(y - chart.corner.y) * chart.size.x + x - chart.corner.x];
                    if (distance < nearest) {
                        nearest = distance;
                        Texel({x, y}).sample = SampleOn(_scenery.triangles[triangle], weights, 0.012f);
                    }
                }
            }
        }
    }

    // Triangles can share vertices, so this runs on one thread, and the last triangle to use a
    // vertex decides its sample.
    void PlaceVertices() {
        for (std::size_t index = 0; index < _scenery.triangles.size(); ++index) {
            const Scenery::Triangle& triangle = _scenery.triangles[index];
            if (!_layout.places[index] && _scenery.Glow(triangle) < 1) {
                for (int corner = 0; corner < 3; ++corner) {
                    // Column `corner` of the identity matrix puts the full weight on that corner:
                    // (0, 1, 0) for corner 1.
                    _vertices[triangle.corners[corner]].sample = SampleOn(triangle, glm::mat3(1)[corner], 0.02f);
                }
            }
        }
    }

    void MeasureDirect(std::vector<Measurement>& measurements) const {
        ParallelFor(measurements.size(), [&](std::size_t index) {
            Measurement& measurement = measurements[index];
            if (measurement.sample && _sampler.IsBuried(*measurement.sample)) {
                // Its direct light stays zero and the indirect pass skips it. Blur or
                // WriteVertices fills it in later.
                measurement.sample.reset();
            } else if (measurement.sample) {
                measurement.direct = _sampler.Direct(*measurement.sample);
            }
        });
    }

    void MeasureIndirect(std::vector<Measurement>& measurements, int rays) {
        ParallelFor(measurements.size(), [&](std::size_t index) {
            if (Measurement& measurement = measurements[index]; measurement.sample) {
                const Surroundings surroundings = LookAround(*measurement.sample, rays);
                measurement.indirect = surroundings.light;
                measurement.contactShade = surroundings.contactShade;
            }
        });
    }

    Surroundings LookAround(const LightSample& sample, int rays) {
        return _sampler.LookAround(sample, rays, [this](const RayTracer::Hit& hit) {
            // Adding 0.5 before the cut to whole numbers picks the closest texel: (10.7, 4.2)
            // reads texel (11, 4). The clamp catches weights that land slightly off the lightmap.
            if (const auto& place = _layout.places[hit.triangle]) {
                return Texel(glm::clamp(glm::ivec2(Weighted(*place, hit.weights) + 0.5f), glm::ivec2(0),
                                        _layout.size - 1))
                    .direct;
            }
            const auto [a, b, c] = _scenery.triangles[hit.triangle].corners;
            return Weighted<Vec3>({_vertices[a].direct, _vertices[b].direct, _vertices[c].direct}, hit.weights);
        });
    }

    /// Probes inside something or inside `leftOut` take the light of their neighbours.
    void BakeProbes(ProbeGrid& grid, const Bounds& leftOut) {
        // Not vector<bool>, which packs several flags into a byte that threads would then write at
        // the same time.
        std::vector<char> known(grid.cubes.size());
        ParallelFor(grid.cubes.size(), [&](std::size_t index) {
            const Vec3 position = grid.PositionOf(index);
            if ((!leftOut.IsEmpty() && leftOut.DistanceTo(position) == 0) || _sampler.IsBuried({position, UP})) {
                return;
            }
            for (int side = 0; side < 6; ++side) {
                const LightSample sample{position, LightCube::NormalOf(side)};
                // Converted to brightness here, so all later blending of probes works on
                // brightness, not linear light. Contact shade is not applied to probes.
                grid.cubes[index].sides[side] =
                    ToBrightness(_sampler.Direct(sample) + LookAround(sample, PROBE_RAYS).light);
            }
            known[index] = true;
        });

        // Spreads light by one cell per pass until a pass changes nothing. With one known probe
        // followed by two unknown ones, the passes fill the second, then the third, and a last one
        // finds nothing to do. `before` starts empty, so a grid with probes gets at least one
        // pass, and one without any known probe stays dark.
        for (std::vector<char> before; std::exchange(before, known) != known;) {
            for (std::size_t index = 0; index < known.size(); ++index) {
                LightCube sum;
                float count = 0;
                for (int side = 0; side < 6 && !known[index]; ++side) {
                    const glm::ivec3 cell = grid.CellOf(index) + glm::ivec3(LightCube::NormalOf(side));
                    // The range check has to come first, since IndexOf would map a cell outside
                    // the grid to a wrong probe. Reading `before` instead of `known` keeps the
                    // result independent of the scan order.
                    if (cell == glm::clamp(cell, glm::ivec3(0), grid.counts - 1) && before[grid.IndexOf(cell)]) {
                        sum.Add(grid.cubes[grid.IndexOf(cell)], 1);
                        ++count;
                    }
                }
                if (count > 0) {
                    grid.cubes[index].Add(sum, 1 / count);
                    known[index] = true;
                }
            }
        }
    }

    /// Blends each texel with the measured ones around it. A texel with no measurement takes theirs.
    template <class T>
    void Blur(const LightmapLayout::Chart& chart, T Measurement::*light, float sideWeight) {
        // Collected apart from the texels, so that no blurred value feeds into the next texel's
        // blend.
        std::vector<T> blurred;
        for (int texel = 0; texel < chart.size.x * chart.size.y; ++texel) {
            const glm::ivec2 at(texel % chart.size.x, texel / chart.size.x);
            T sum(0);
            float weights = 0;
            for (int neighbour = 0; neighbour < 9; ++neighbour) {
                const glm::ivec2 step(neighbour % 3 - 1, neighbour / 3 - 1);
                // Clamping to the chart keeps out the light of unrelated surfaces packed beside
                // it. At the border an edge texel is counted again in place of the missing one.
                const Measurement& other = Texel(chart.corner + glm::clamp(at + step, glm::ivec2(0), chart.size - 1));
                if (other.sample) {
                    // With a side weight of 0.4 the middle counts 1, a side 0.4 and a diagonal
                    // 0.16.
                    const float weight = (step.x ? sideWeight : 1) * (step.y ? sideWeight : 1);
                    sum += other.*light * weight;
                    weights += weight;
                }
            }
            // Without a measured neighbour the result is zero, even for contact shade, and
            // WriteLightmap then lifts the texel to its deep shade.
            blurred.push_back(weights > 0 ? sum / weights : sum);
        }
        for (int texel = 0; texel < chart.size.x * chart.size.y; ++texel) {
            Texel(chart.corner + glm::ivec2(texel % chart.size.x, texel / chart.size.x)).*light = blurred[texel];
        }
    }

    // Direct light gets one narrow pass, which keeps shadow edges crisp. Indirect light gets four
    // even ones, which together reach four texels each way.
    void Denoise(const LightmapLayout::Chart& chart) {
        Blur(chart, &Measurement::direct, 0.4f);
        Blur(chart, &Measurement::contactShade, 0.6f);
        for (int pass = 0; pass < 4; ++pass) {
            Blur(chart, &Measurement::indirect, 1);
        }
    }

    void WriteLightmap(BakedLight& light) const {
        light.lightmapSize = _layout.size;
        // What is left without light lies under or behind something, and may show in a crack.
        const Vec3 deepShade = ToLinear(_scenery.atmosphere.ambient) * 0.25f;
        for (const Measurement& texel : _texels) {
            light.lightmap.push_back(Encode(ToBrightness(glm::max(texel.Total(), deepShade))));
        }
        // Relies on `light.triangles` having the same order as the scenery's triangles, by which
        // places are indexed.
        for (std::size_t triangle = 0; triangle < light.triangles.size(); ++triangle) {
            if (const auto& place = _layout.places[triangle]) {
                std::ranges::transform(*place, light.triangles[triangle].lightmapUv.begin(), [this](Vec2 corner) {
                    // Aims at the texel's centre and rounds to 16 bits. In a lightmap 1024 wide,
                    // corner 0 becomes 0.5 / 1024 * 65535 + 0.5, which is cut to 32.
                    return glm::u16vec2((corner + 0.5f) / Vec2(_layout.size) * 65535.0f + 0.5f);
                });
            }
        }
    }

    /// A buried vertex takes the light of the corners it shares a triangle with, or failing that of the air.
    void WriteVertices(BakedLight& light) const {
        // Light in xyz and the number of contributions in w.
        std::vector<Vec4> sums(_vertices.size(), Vec4(0));
        for (const Scenery::Triangle& triangle : _scenery.triangles) {
            for (const std::uint32_t from : triangle.corners) {
                for (const std::uint32_t to : triangle.corners) {
                    // A vertex with a sample receives only its own light, once per triangle, and
                    // the division by w undoes the repeats. One without a sample averages its
                    // measured neighbours, counting those it shares more triangles with more
                    // heavily.
                    if (_vertices[from].sample && (from == to || !_vertices[to].sample)) {
                        sums[to] += Vec4(_vertices[from].Total(), 1);
                    }
                }
            }
        }
        for (std::size_t index = 0; index < sums.size(); ++index) {
            const Vertex& vertex = _scenery.vertices[index];
            // The probes already hold brightness, so only the averaged linear light is converted.
            light.vertices[index] = Encode(sums[index].w > 0 ? ToBrightness(Vec3(sums[index]) / sums[index].w)
                                                             : light.probes.At(vertex.position).Facing(vertex.normal));
        }
    }

    const Scenery& _scenery;
    // Members are initialised in this order, and `_texels` takes its size from `_layout`, which
    // has to stay ahead of it.
    LightmapLayout _layout;
    LightSampler _sampler;
    std::vector<Measurement> _texels;
    std::vector<Measurement> _vertices;
};

} // namespace

BakedLight BakeLight(const Scenery& scenery) {
    return LightBaker(scenery).Bake();
}

} // namespace engine

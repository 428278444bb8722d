/*
 * Paints a small picture of a mesh on the processor. The vertices are turned into the viewer's
 * space, put in perspective and fitted to the square; an easel then collects the triangles that
 * face the viewer, lit at their corners. Painting goes through them for each line of samples,
 * keeps the nearest opaque surface, blends what is transparent over it, and averages the samples
 * into pixels. The triangles must be added opaque first, since what is transparent leaves no depth
 * behind.
 */
#include "engine/render/ModelPicture.h"

#include "engine/render/Barycentric.h"
#include "engine/render/Bounds.h"
#include "engine/render/Shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Samples along each side of a pixel, so 2 averages four samples into one.
constexpr int SUPERSAMPLING = 2;
constexpr float FILLED_SHARE = 0.92f;
/// How far the viewer stands, in sizes of the model: far enough for only a hint of perspective.
constexpr float VIEWER_DISTANCE = 3;

/// A warm key from the upper left, a cool fill from the right and a rim, for a normal as the viewer sees it.
Vec3 StudioLight(Vec3 normal) {
    const auto from = [&](Vec3 direction) { return std::max(glm::dot(normal, glm::normalize(direction)), 0.0f); };
    return Vec3(0.68f, 0.68f, 0.75f) + Vec3(0.75f, 0.7f, 0.6f) * from({-0.5f, 0.7f, -0.6f}) +
           Vec3(0.14f, 0.17f, 0.24f) * from({0.9f, 0, -0.3f}) + Vec3(0.2f) * from({0.4f, 0.6f, 0.7f});
}

/// The mesh's vertices in samples from the picture's top left, with a z that is smaller for what is nearer.
std::vector<Vec3> Project(const Mesh& mesh, Quat toViewer, int side) {
    // The model is centred by its turned bounds, then fitted by its bounds after perspective,
    // which can differ.
    std::vector<Vec3> points;
    Bounds model;
    for (const Vertex& vertex : mesh.vertices) {
        model.Include(points.emplace_back(toViewer * vertex.position));
    }
    Bounds picture;
    for (Vec3& point : points) {
        // Minus one over the distance orders like the distance, and is linear across the picture.
        const Vec3 centred = point - model.Centre();
        // With a diagonal of 2 the viewer is 6 away: a point at z -1 gets -1/5 = -0.2, one at z 1
        // gets -1/7 = -0.14, so the nearer is smaller. The divisor stays positive because no point
        // lies further than half a diagonal from the centre.
        point = Vec3(Vec2(centred), -1) / (centred.z + glm::length(model.Size()) * VIEWER_DISTANCE);
        picture.Include(point);
    }
    // The longer side decides. For 256 pixels there are 512 samples a side, and the model spans
    // 0.92 * 512 = 471 of them. The margin left also keeps the sample indices in `PaintLine`
    // within the line.
    const float scale = FILLED_SHARE * float(side) / std::max(picture.Size().x, picture.Size().y);
    for (Vec3& point : points) {
        // The y is flipped because rows count downward; z stays as it is for the depth test.
        point = {Vec2(point - picture.Centre()) * Vec2(scale, -scale) + float(side) / 2, point.z};
    }
    return points;
}

/// Draws triangles into memory one row of pixels at a time, so that it needs next to none.
class Easel {
public:
    // The conjugate undoes the viewer's own rotation. The extra 180 degrees turn the viewer to
    // face -z, so that yaw 0 sees the +z side.
    Easel(const Mesh& mesh, const PictureSettings& settings)
        : _mesh(mesh), _toViewer(glm::conjugate(FromEuler({settings.pitch, settings.yaw + 180, 0}))),
          _size(settings.size), _points(Project(mesh, _toViewer, _size * SUPERSAMPLING)) {}

    /// Triangles are painted in the order they are added.
    void Add(const std::vector<std::uint32_t>& indices, const Material& material) {
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            Triangle triangle{.material = &material};
            for (int corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = _mesh.vertices[indices[first + corner]];
                triangle.points[corner] = _points[indices[first + corner]];
                triangle.colors[corner] = Shade(vertex, material, StudioLight(_toViewer * vertex.normal));
                triangle.uvs[corner] = vertex.uv;
                triangle.bounds.Include(triangle.points[corner]);
            }
            // Positive means facing the viewer, as y now points down. Triangles seen edge-on go
            // too, which spares `Barycentric` a zero area.
            if (Cross(triangle.points[1] - triangle.points[0], triangle.points[2] - triangle.points[0]) > 0) {
                _triangles.push_back(triangle);
            }
        }
    }

    std::vector<Pixel> Paint() const {
        std::vector<Pixel> pixels;
        pixels.reserve(_size * _size);
        std::vector<Sample> line;
        for (int row = 0; row < _size; ++row) {
            std::vector<Vec4> sums(_size, Vec4(0));
            for (int step = 0; step < SUPERSAMPLING; ++step) {
                line.assign(_size * SUPERSAMPLING, {});
                for (const Triangle& triangle : _triangles) {
                    PaintLine(triangle, float(row * SUPERSAMPLING + step) + 0.5f, line);
                }
                for (std::size_t x = 0; x < line.size(); ++x) {
                    sums[x / SUPERSAMPLING] += line[x].color;
                }
            }
            for (const Vec4& sum : sums) {
                // Dividing by the summed alpha undoes the premultiplication, so edges do not
                // darken. One opaque white sample of four sums to (1, 1, 1, 1), giving white at
                // alpha 0.25.
                pixels.push_back(sum.a > 0 ? ToPixel({Vec3(sum) / sum.a, sum.a / (SUPERSAMPLING * SUPERSAMPLING)})
                                           : Pixel());
            }
        }
        return pixels;
    }

private:
    /// The columns of its matrices are its corners.
    struct Triangle {
        const Material* material;
        glm::mat3 points{0};
        glm::mat3x4 colors{0};
        glm::mat3x2 uvs{0};
        Bounds bounds;
    };

    struct Sample {
        Vec4 color{0}; ///< premultiplied
        float depth = INFINITY;
    };

    static void PaintLine(const Triangle& triangle, float y, std::vector<Sample>& line) {
        if (y < triangle.bounds.min.y || y > triangle.bounds.max.y) {
            return;
        }
        const glm::mat3& points = triangle.points;
        const int first = int(triangle.bounds.min.x);
        Vec3 weights = Barycentric({float(first) + 0.5f, y}, points[0], points[1], points[2]);
        // The weights change evenly along a line, so one difference serves for the whole row.
        const Vec3 step = Barycentric({float(first) + 1.5f, y}, points[0], points[1], points[2]) - weights;
        for (int x = first; x <= int(triangle.bounds.max.x); ++x, weights += step) {
            // The small tolerance keeps rounding from leaving gaps along edges that triangles
            // share.
            if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) {
                continue;
            }
            Sample& sample = line[x];
            if (const float depth = (points * weights).z; depth < sample.depth) {
                const Vec4 color = ColorAt(triangle, weights);
                const bool opaque = triangle.material->blend == Blend::Opaque;
                // An opaque surface replaces the sample and sets its depth. A transparent one
                // keeps the old depth, so later transparent surfaces are tested against the opaque
                // one behind.
                sample = opaque ? Sample{{Vec3(color), 1}, depth}
                                : Sample{color + sample.color * (1 - color.a), sample.depth};
            }
        }
    }

    static Vec4 ColorAt(const Triangle& triangle, Vec3 weights) {
        const Material& material = *triangle.material;
        Vec4 color = triangle.colors * weights;
        if (material.texture) {
            color *= Premultiplied(material.texture->ColorAt(triangle.uvs * weights));
        }
        if (material.emissionMap) {
            // Zero alpha lets emission add light without covering what lies behind.
            color += Vec4(Rgb(material.emissionColor * material.emissionMap->ColorAt(triangle.uvs * weights)), 0);
        }
        return color;
    }

    // The order matters: `_points` is initialised from `_toViewer` and `_size`, which must come
    // before it.
    const Mesh& _mesh;
    Quat _toViewer;
    int _size;
    std::vector<Vec3> _points;
    std::vector<Triangle> _triangles;
};

} // namespace

TexturePtr ModelPicture(const MeshPtr& mesh, std::vector<MaterialPtr> materials, const PictureSettings& settings) {
    // Also drops materials beyond the last part, so each slot below has a part to go with it.
    materials.resize(mesh->parts.size());
    std::ranges::replace(materials, MaterialPtr(), DefaultMaterial());
    // Captured by value, so the mesh and materials stay alive until the pixels are made. The
    // materials are still shared, and changes made before then will show.
    return Texture::Deferred(glm::ivec2(settings.size), [=] {
        Easel easel(*mesh, settings);
        for (const Blend blend : {Blend::Opaque, Blend::Alpha, Blend::Additive}) {
            for (std::size_t slot = 0; slot < materials.size(); ++slot) {
                if (materials[slot]->blend == blend) {
                    easel.Add(mesh->parts[slot], *materials[slot]);
                }
            }
        }
        return easel.Paint();
    });
}

} // namespace engine

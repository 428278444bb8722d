#include "engine/render/ModelPicture.h"

#include "engine/render/Barycentric.h"
#include "engine/render/Bounds.h"
#include "engine/render/Shading.h"

namespace engine {
namespace {

constexpr int SUPERSAMPLING = 3;
constexpr float FILLED_SHARE = 0.92f;
/// How far the viewer stands, in sizes of the model: far enough for only a hint of perspective.
constexpr float VIEWER_DISTANCE = 3;

/// A warm key from the upper left, a cool fill from the right and a rim, for a normal as the viewer sees it.
Vec3 StudioLight(Vec3 normal) {
    const auto from = [&](Vec3 direction) { return std::max(glm::dot(normal, glm::normalize(direction)), 0.0f); };
    return Vec3(0.56f, 0.56f, 0.62f) + Vec3(0.62f, 0.58f, 0.5f) * from({-0.5f, 0.7f, -0.6f}) +
           Vec3(0.14f, 0.17f, 0.24f) * from({0.9f, 0, -0.3f}) + Vec3(0.2f) * from({0.4f, 0.6f, 0.7f});
}

/// Draws triangles into memory. Its colours are premultiplied.
class Easel {
public:
    Easel(const Mesh& mesh, const PictureSettings& settings)
        : _mesh(mesh), _side(settings.size * SUPERSAMPLING), _colors(_side * _side, Vec4(0)),
          _depths(_side * _side, INFINITY) {
        Project(glm::conjugate(FromEuler({settings.pitch, settings.yaw + 180, 0})));
    }

    void Draw(const std::vector<std::uint32_t>& indices, const Material& material) {
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            DrawTriangle(&indices[first], material);
        }
    }

    std::vector<Pixel> Resolve() const {
        const int size = _side / SUPERSAMPLING;
        std::vector<Vec4> sums(size * size, Vec4(0));
        for (int y = 0; y < _side; ++y) {
            for (int x = 0; x < _side; ++x) {
                sums[y / SUPERSAMPLING * size + x / SUPERSAMPLING] += _colors[y * _side + x];
            }
        }
        std::vector<Pixel> pixels;
        for (const Vec4& sum : sums) {
            const Vec3 color = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0);
            pixels.push_back(ToPixel({color, sum.a / (SUPERSAMPLING * SUPERSAMPLING)}));
        }
        return pixels;
    }

private:
    void Project(Quat toViewer) {
        const auto extent = [this] {
            Bounds box;
            for (const Vec3& point : _points) {
                box.Include(point);
            }
            return std::pair(box.Centre(), box.Size());
        };
        for (const Vertex& vertex : _mesh.vertices) {
            _points.push_back(toViewer * vertex.position);
            _lights.push_back(glm::mix(StudioLight(toViewer * vertex.normal), Vec3(1), std::min(vertex.glow, 1.0f)));
        }
        const auto [centre, size] = extent();
        for (Vec3& point : _points) {
            // Minus one over the distance orders like the distance, and is linear across the picture.
            const float distance = point.z - centre.z + glm::length(size) * VIEWER_DISTANCE;
            point = Vec3(Vec2(point - centre), -1) / distance;
        }
        const auto [middle, span] = extent();
        const float scale = FILLED_SHARE * float(_side) / std::max(span.x, span.y);
        for (Vec3& point : _points) {
            point = {Vec2(point - middle) * Vec2(scale, -scale) + float(_side) / 2, point.z};
        }
    }

    void DrawTriangle(const std::uint32_t* corners, const Material& material) {
        const Vec3 a = _points[corners[0]], b = _points[corners[1]], c = _points[corners[2]];
        if (!(Cross(b - a, c - a) > 0)) {
            return;
        }
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _side - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec3 weights = Barycentric(Vec2(x, y) + 0.5f, a, b, c);
                const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
                if (std::min({weights.x, weights.y, weights.z}) >= 0 && depth < _depths[y * _side + x]) {
                    Put(y * _side + x, depth, Shade(corners, weights, material), material.blend);
                }
            }
        }
    }

    Vec4 Shade(const std::uint32_t* corners, Vec3 weights, const Material& material) const {
        Vec4 color(0);
        Vec3 light(0);
        Vec2 uv(0);
        for (int corner = 0; corner < 3; ++corner) {
            color += Rgba(_mesh.vertices[corners[corner]].color) * weights[corner];
            uv += _mesh.vertices[corners[corner]].uv * weights[corner];
            light += _lights[corners[corner]] * weights[corner];
        }
        const auto mapped = [uv](Color tint, const TexturePtr& map) {
            return Rgba(map ? tint * map->ColorAt(uv) : tint);
        };
        color *= mapped(material.color, material.texture);
        // The sheen keeps black plastic readable on a dark panel.
        const Vec3 lit = Vec3(color) * light + (light - 0.5f) * 0.09f;
        const bool shines = material.unlit || material.blend == Blend::Additive;
        const Vec3 emission = mapped(material.emissionColor, material.emissionMap);
        return glm::min(Vec4((shines ? Vec3(color) : lit) + emission, color.a), 1.0f);
    }

    void Put(int index, float depth, Vec4 color, Blend blend) {
        if (blend == Blend::Opaque) {
            _colors[index] = Vec4(Vec3(color), 1);
            _depths[index] = depth;
        } else if (blend == Blend::Alpha) {
            _colors[index] = glm::mix(_colors[index], Vec4(Vec3(color), 1), color.a);
        } else {
            _colors[index] += Vec4(Vec3(color) * color.a * _colors[index].a, 0);
        }
    }

    const Mesh& _mesh;
    int _side;
    std::vector<Vec4> _colors;
    std::vector<float> _depths;
    std::vector<Vec3> _points;
    std::vector<Vec3> _lights;
};

} // namespace

TexturePtr ModelPicture(MeshPtr mesh, std::vector<MaterialPtr> materials, const PictureSettings& settings) {
    materials.resize(mesh->parts.size());
    std::ranges::replace(materials, MaterialPtr(), DefaultMaterial());
    return Texture::Deferred(glm::ivec2(settings.size), [=] {
        Easel easel(*mesh, settings);
        for (const Blend blend : {Blend::Opaque, Blend::Alpha, Blend::Additive}) {
            for (std::size_t slot = 0; slot < materials.size(); ++slot) {
                if (materials[slot]->blend == blend) {
                    easel.Draw(mesh->parts[slot], *materials[slot]);
                }
            }
        }
        return easel.Resolve();
    });
}

} // namespace engine

#include "engine/render/draw/TriangleSieve.h"

#include "engine/render/Camera.h"
#include "engine/render/draw/View.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The fields of a projected vertex.
constexpr int PIXEL_BITS = 13;
/// The nearest pixel centres that are not left of or below it.
constexpr int COLUMN = (1 << PIXEL_BITS) - 1;
constexpr int ROW = COLUMN << PIXEL_BITS;
/// It lies so near a row or column of pixel centres that the driver may round it to the other side.
constexpr int DOUBTFUL = 1 << 2 * PIXEL_BITS;
/// A bit for each side of the view that it lies beyond.
constexpr int LEFT_OF = DOUBTFUL << 1;
constexpr int RIGHT_OF = DOUBTFUL << 2;
constexpr int BELOW = DOUBTFUL << 3;
constexpr int ABOVE = DOUBTFUL << 4;
constexpr int BEHIND = DOUBTFUL << 5;
constexpr int BEYOND = LEFT_OF | RIGHT_OF | BELOW | ABOVE | BEHIND;

constexpr int SUBPIXEL_BITS = 8;
constexpr int SUBPIXELS = 1 << SUBPIXEL_BITS;

// Four vertices are worked on at once. A comparison sets all the bits of a lane in which it holds.
constexpr std::size_t LANES = 4;
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

} // namespace

void TriangleSieve::Sift(const Surface& surface, std::uint32_t base, std::vector<std::uint32_t>& indices,
                         std::vector<std::uint32_t>* cut) {
    const Bounds window = _view.WindowOn(surface.side);
    if (window.IsEmpty()) {
        return;
    }
    Project(surface.vertices, window);

    const std::size_t first = indices.size();
    indices.resize(first + surface.triangles.size() * 3);
    std::uint32_t* kept = indices.data() + first;
    const std::int32_t* projected = _projected.data();
    const Vec3 eye = _view.eye;
    for (const auto& [corners, plane] : surface.triangles) {
        const int a = projected[corners.x], b = projected[corners.y], c = projected[corners.z];
        const bool facing = (glm::dot(Vec3(plane), eye) + plane.w > 0) & !(a & b & c & BEYOND);
        if (((a | b | c) & BEYOND) && cut) {
            if (facing) {
                cut->insert(cut->end(), {base + corners.x, base + corners.y, base + corners.z});
            }
            continue;
        }
        const int differing = (a ^ b) | (a ^ c);
        const bool spansCentres = bool(differing & COLUMN) & bool(differing & ROW);
        // Written first and kept or not afterwards, which spares the processor a branch that it cannot foresee.
        kept[0] = base + corners.x;
        kept[1] = base + corners.y;
        kept[2] = base + corners.z;
        kept += 3 * (facing & (spansCentres | bool((a | b | c) & (DOUBTFUL | BEYOND))));
    }
    indices.resize(kept - indices.data());
}

void TriangleSieve::Project(const std::vector<DrawVertex>& vertices, const Bounds& window) {
    _projected.resize(std::max(_projected.size(), vertices.size() + LANES));
    const Mat4 toClip = _view.viewProjection;
    const Vec2 scale = _view.screenSize / 2.0f * float(SUBPIXELS);
    const int always = _view.supersampled ? DOUBTFUL : 0;
    for (std::size_t first = 0; first < vertices.size(); first += LANES) {
        const auto at = [&](std::size_t lane) -> const Vec3& {
            return vertices[std::min(first + lane, vertices.size() - 1)].position;
        };
        const Floats x{at(0).x, at(1).x, at(2).x, at(3).x};
        const Floats y{at(0).y, at(1).y, at(2).y, at(3).y};
        const Floats z{at(0).z, at(1).z, at(2).z, at(3).z};
        const auto clip = [&](int axis) {
            return x * toClip[0][axis] + y * toClip[1][axis] + z * toClip[2][axis] + toClip[3][axis];
        };
        const Floats across = clip(0), up = clip(1), depth = clip(3);
        const Ints beyond = ((across < window.min.x * depth) & LEFT_OF) | ((across > window.max.x * depth) & RIGHT_OF) |
                            ((up < window.min.y * depth) & BELOW) | ((up > window.max.y * depth) & ABOVE) |
                            ((depth < Camera::NEAR_PLANE) & BEHIND);
        // Counted from just before a pixel's centre.
        const auto subpixel = [&](Floats along, float size) {
            return __builtin_convertvector(beyond ? Floats{} : (along / depth + 1) * size, Ints) + SUBPIXELS / 2 + 2;
        };
        const Ints column = subpixel(across, scale.x), row = subpixel(up, scale.y);
        const Ints doubtful = ((column & (SUBPIXELS - 1)) < 4) | ((row & (SUBPIXELS - 1)) < 4);
        const Ints fields = (column >> SUBPIXEL_BITS & COLUMN) | (row >> SUBPIXEL_BITS & COLUMN) << PIXEL_BITS |
                            (doubtful & DOUBTFUL) | always | beyond;
        std::memcpy(&_projected[first], &fields, sizeof(fields));
    }
}

} // namespace engine

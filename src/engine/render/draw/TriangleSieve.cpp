#include "engine/render/draw/TriangleSieve.h"

#include "engine/render/Camera.h"
#include "engine/render/draw/View.h"

#include <algorithm>

namespace engine {

void TriangleSieve::Sift(const Surface& surface, std::uint32_t base, std::vector<std::uint32_t>& indices,
                         std::vector<std::uint32_t>* cut) {
    constexpr int SUBPIXELS = 256;
    _projected.resize(std::max(_projected.size(), surface.vertices.size()));
    Projected* next = _projected.data();
    const Mat4 toClip = _view.viewProjection;
    const Bounds window = _view.WindowOn(surface.side);
    if (window.IsEmpty()) {
        return;
    }
    const bool supersampled = _view.supersampled;
    const Vec2 scale = _view.screenSize / 2.0f * float(SUBPIXELS);
    for (const DrawVertex& vertex : surface.vertices) {
        const Vec3 at = vertex.position;
        const Vec4 clip = toClip[0] * at.x + toClip[1] * at.y + toClip[2] * at.z + toClip[3];
        const int beyond = (clip.x < window.min.x * clip.w) | (clip.x > window.max.x * clip.w) << 1 |
                           (clip.y < window.min.y * clip.w) << 2 | (clip.y > window.max.y * clip.w) << 3 |
                           (clip.w < Camera::NEAR_PLANE) << 4;
        // Counted from just before a pixel's centre. A vertex off the screen is left doubtful.
        const glm::ivec2 place =
            beyond ? glm::ivec2(0) : glm::ivec2((Vec2(clip) / clip.w + 1.0f) * scale) + SUBPIXELS / 2 + 2;
        *next++ = {std::int16_t(place.x / SUBPIXELS), std::int16_t(place.y / SUBPIXELS), std::uint8_t(beyond),
                   bool(supersampled | (place.x % SUBPIXELS < 4) | (place.y % SUBPIXELS < 4))};
    }

    const std::size_t first = indices.size();
    indices.resize(first + surface.triangles.size() * 3);
    std::uint32_t* kept = indices.data() + first;
    const Vec3 eye = _view.eye;
    for (const auto& [corners, plane] : surface.triangles) {
        const Projected a = _projected[corners.x], b = _projected[corners.y], c = _projected[corners.z];
        const bool facing = (glm::dot(Vec3(plane), eye) + plane.w > 0) & !(a.beyond & b.beyond & c.beyond);
        if ((a.beyond | b.beyond | c.beyond) && cut) {
            if (facing) {
                cut->insert(cut->end(), {base + corners.x, base + corners.y, base + corners.z});
            }
            continue;
        }
        const bool spansCentres =
            ((a.column != b.column) | (a.column != c.column)) & ((a.row != b.row) | (a.row != c.row));
        // Written first and kept or not afterwards, which spares the processor a branch that it cannot foresee.
        kept[0] = base + corners.x;
        kept[1] = base + corners.y;
        kept[2] = base + corners.z;
        kept += 3 * (facing & (spansCentres | a.doubtful | b.doubtful | c.doubtful));
    }
    indices.resize(kept - indices.data());
}

} // namespace engine

#include "engine/render/draw/Frame.h"

namespace engine {

void Frame::Add(std::vector<Batch>& batches, const Surface& surface, Vec3 eye) {
    const std::size_t first = indices.size();
    const auto base = static_cast<std::uint32_t>(surface.style.scenery ? 0 : vertices.size());
    vertices.insert(vertices.end(), surface.vertices.begin(), surface.vertices.end());

    // Leaving out the backs here halves the vertices that the GPU, or the CPU in its place, has to transform.
    indices.resize(first + surface.triangles.size() * 3);
    std::uint32_t* next = indices.data() + first;
    for (const Surface::Triangle& triangle : surface.triangles) {
        next[0] = base + triangle.corners.x;
        next[1] = base + triangle.corners.y;
        next[2] = base + triangle.corners.z;
        next += 3 * (glm::dot(triangle.plane, Vec4(eye, 1)) > 0);
    }
    indices.resize(next - indices.data());

    if (indices.size() == first) {
        return;
    }
    if (batches.empty() || batches.back().style != surface.style ||
        batches.back().first + batches.back().count != first) {
        batches.push_back({surface.style, first});
    }
    batches.back().count += indices.size() - first;
}

void Frame::Clear() {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(vertices, indices, solids, sky, shadowSprites, translucent, airSprites, outlineMask, onHand, canvases.world,
          canvases.screen);
    outlines = gizmos = {};
}

} // namespace engine

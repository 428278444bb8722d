/*
 * Draws a canvas mesh as a series of runs, each with its own texture and shader variant. `Draw`
 * first joins the vertices and indices of all runs into two buffers, then walks the runs again in
 * the same order and draws each one's stretch of the indices. All three passes must visit the runs
 * alike, since the offsets are running sums.
 */
#include "engine/render/gl/CanvasPainter.h"

#include "engine/render/gl/GpuTextures.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The values are bits that add up to a variant, in the order of `SWITCHES`; the two must be kept
// in step.
enum Variant : unsigned { TEXTURE = 1, SHAPED = 2 };
constexpr const char* SWITCHES[] = {"TEXTURE", "SHAPED"};

// For a shape, `place` holds the offset from its centre and its half size, and `shape` the corner
// radius, the depth of the band kept inside the edge, the softness and the filled fraction. With a
// band of 2, a point 5 inside gets max(-5, 5 - 2) = 3 and counts as outside, which hollows the
// shape. A fraction of 0.25 points `hand` to (0, 1), so min(x, y) keeps the upper right quarter.
constexpr const char* SHADERS = R"(
VARYING vec4 tint;
#if TEXTURE
VARYING vec2 uv;
#endif
#if TEXTURE || SHAPED
VARYING vec4 place;
#endif
#if SHAPED
flat VARYING vec4 shape;
flat VARYING vec2 hand;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 textureUv;
layout(location = 3) in vec4 vertexPlace;
layout(location = 4) in vec4 vertexShape;

void main() {
    gl_Position = position;
    tint = color;
#if TEXTURE
    uv = textureUv;
#endif
#if TEXTURE || SHAPED
    place = vertexPlace;
#endif
#if SHAPED
    shape = vertexShape;
    hand = vec2(-cos(shape.w * 6.2831853), sin(shape.w * 6.2831853));
#endif
}

#else
uniform sampler2D picture;
out vec4 result;

void main() {
    result = tint;
#if TEXTURE && !SHAPED
    // A small picture may be drawn in a triangle around it.
    if (any(greaterThan(abs(place.xy), place.zw))) {
        discard;
    }
#endif
#if TEXTURE
    result *= texture(picture, uv);
#endif
#if SHAPED
    vec2 corner = abs(place.xy) - place.zw + shape.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.x;
    outside = max(outside, -outside - shape.y);
    float pixel = length(dFdy(place.xy));
    float edge = pixel * 0.7 + shape.z;
    result *= 1.0 - smoothstep(-edge, edge, outside);

    // A radial fill keeps what is right of twelve o'clock and before its hand; past the half, what is either.
    float beforeHand = dot(place.xy, hand);
    float filled = shape.w > 0.5 ? max(place.x, beforeHand) : min(place.x, beforeHand);
    result *= shape.w < 1.0 ? clamp(filled / pixel + 0.5, 0.0, 1.0) : 1.0;
#endif
}
#endif
)";

using Type = GpuBuffer::Attribute::Type;
// An entry's position here is its `location` in the vertex shader, so both lists have to change
// together.
constexpr GpuBuffer::Attribute ATTRIBUTES[] = {{Type::Float, 4, offsetof(CanvasVertex, position)},
                                               {Type::Byte, 4, offsetof(CanvasVertex, color)},
                                               {Type::Float, 2, offsetof(CanvasVertex, uv)},
                                               {Type::Float, 4, offsetof(CanvasVertex, place)},
                                               {Type::Float, 4, offsetof(CanvasVertex, shape)}};

} // namespace

CanvasPainter::CanvasPainter(GpuTextures& textures, RenderStats& stats)
    : _textures(textures), _stats(stats), _programs(SHADERS, SWITCHES), _vertices(sizeof(CanvasVertex), ATTRIBUTES) {}

void CanvasPainter::Draw(const CanvasMesh& mesh) {
    // Neither setting is put back, not even when there is nothing to draw.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // All the runs go up at once, so that the driver need not look at the vertices' layout again for each.
    std::size_t vertexCount = 0;
    _indexList.clear();
    for (const CanvasMesh::Run& run : mesh.Runs()) {
        for (const std::uint32_t index : run.indices) {
            // A run's indices count from its own first vertex. If the run before has 4 vertices,
            // index 2 of this one becomes 6.
            _indexList.push_back(static_cast<std::uint32_t>(vertexCount) + index);
        }
        vertexCount += run.vertices.size();
    }
    if (_indexList.empty()) {
        return;
    }
    // The room is for all runs together, because resizing again between the writes would lose
    // those already made.
    _vertices.Resize(vertexCount * sizeof(CanvasVertex));
    std::size_t firstVertex = 0;
    for (const CanvasMesh::Run& run : mesh.Runs()) {
        _vertices.Write(firstVertex * sizeof(CanvasVertex), run.vertices);
        firstVertex += run.vertices.size();
    }
    _indices.Fill(_indexList);
    // This comes after the buffers are filled, and once serves every run, as the runs differ only
    // in program, texture and index range.
    _vertices.Feed(_indices);

    std::size_t firstIndex = 0;
    for (const CanvasMesh::Run& run : mesh.Runs()) {
        // A textured shape gives 1 | 2 = 3, and a plain coloured run gives 0.
        _programs.Use(TEXTURE * bool(run.texture) | SHAPED * run.shaped);
        if (run.texture) {
            _textures.Bind(0, *run.texture);
        }
        // With an index buffer bound, the last argument is an offset in bytes: after a run of 6
        // indices the next starts at 24.
        glDrawElements(GL_TRIANGLES, GLsizei(run.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
        firstIndex += run.indices.size();
        ++_stats.drawCalls;
        _stats.triangles += int(run.indices.size() / 3);
    }
}

} // namespace engine

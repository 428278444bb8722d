#include "engine/render/gl/CanvasPainter.h"

#include "engine/render/gl/GpuTextures.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

enum Variant : unsigned { TEXTURE = 1, SHAPED = 2 };
constexpr const char* SWITCHES[] = {"TEXTURE", "SHAPED"};

constexpr const char* SHADERS = R"(
VARYING vec4 tint;
#if TEXTURE
VARYING vec2 uv;
#endif
#if SHAPED
VARYING vec4 place;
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
#if SHAPED
    place = vertexPlace;
    shape = vertexShape;
    hand = vec2(-cos(shape.w * 6.2831853), sin(shape.w * 6.2831853));
#endif
}

#else
uniform sampler2D picture;
out vec4 result;

void main() {
    result = tint;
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
constexpr GpuBuffer::Attribute ATTRIBUTES[] = {{Type::Float, 4, offsetof(CanvasVertex, position)},
                                               {Type::Byte, 4, offsetof(CanvasVertex, color)},
                                               {Type::Float, 2, offsetof(CanvasVertex, uv)},
                                               {Type::Float, 4, offsetof(CanvasVertex, place)},
                                               {Type::Float, 4, offsetof(CanvasVertex, shape)}};

} // namespace

CanvasPainter::CanvasPainter(GpuTextures& textures, RenderStats& stats)
    : _textures(textures), _stats(stats), _programs(SHADERS, SWITCHES), _vertices(sizeof(CanvasVertex), ATTRIBUTES) {}

void CanvasPainter::Draw(const CanvasMesh& mesh) {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // All the runs go up at once, so that the driver need not look at the vertices' layout again for each.
    std::size_t quads = 0;
    for (const CanvasMesh::Run& run : mesh.Runs()) {
        quads += run.vertices.size() / 4;
    }
    if (quads == 0) {
        return;
    }
    MakeRoomFor(quads);
    _vertices.Resize(quads * 4 * sizeof(CanvasVertex));
    std::size_t firstQuad = 0;
    for (const CanvasMesh::Run& run : mesh.Runs()) {
        _vertices.Write(firstQuad * 4 * sizeof(CanvasVertex), run.vertices);
        firstQuad += run.vertices.size() / 4;
    }
    _vertices.Feed(_indices);

    firstQuad = 0;
    for (const CanvasMesh::Run& run : mesh.Runs()) {
        _programs.Use(TEXTURE * bool(run.texture) | SHAPED * run.shaped);
        if (run.texture) {
            _textures.Bind(0, *run.texture);
        }
        const std::size_t runQuads = run.vertices.size() / 4;
        // The indices of a quad refer to the four vertices that match its place among them.
        glDrawElements(GL_TRIANGLES, GLsizei(runQuads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstQuad * 6 * sizeof(std::uint32_t)));
        firstQuad += runQuads;
        ++_stats.drawCalls;
        _stats.triangles += int(runQuads * 2);
    }
}

void CanvasPainter::MakeRoomFor(std::size_t quads) {
    if (quads <= _quadRoom) {
        return;
    }
    _quadRoom = quads * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < _quadRoom * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _indices.Fill(indices);
}

} // namespace engine

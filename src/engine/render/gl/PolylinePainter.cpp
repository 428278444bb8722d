/*
 * Draws all the given polylines in one blended call. Every vertex carries the eight points of its
 * line and their depths, and the fragment shader measures how far its pixel is from the seven
 * strokes between them, so the triangles only need to cover the strokes. Draw refills both buffers
 * each time, and leaves blending on and depth writes off.
 */
#include "engine/render/gl/PolylinePainter.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {
namespace {

// The share is where along a stroke the pixel's nearest point lies; clamping it rounds the ends
// and joints. For a stroke from (0, 0) to (10, 0) and a pixel at (4, 3), it is 0.4 and the
// distance 3. The floor of 1e-6 avoids a division by zero when two points coincide, which leaves a
// round dot. If `pixel` moves by 1 for each row of the screen, `edge` is 0.7, so a half width of 2
// is opaque up to 1.3, half covered at 2 and gone at 2.7.
constexpr const char* SHADERS = R"(
VARYING vec2 pixel;
flat VARYING vec4 tint;
flat VARYING float halfWidth;
flat VARYING vec4 points[4];
flat VARYING vec4 depths[2];

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexPixel;
layout(location = 2) in vec4 color;
layout(location = 3) in float vertexHalfWidth;
layout(location = 4) in vec4 firstPoints;
layout(location = 5) in vec4 secondPoints;
layout(location = 6) in vec4 thirdPoints;
layout(location = 7) in vec4 lastPoints;
layout(location = 8) in vec4 firstDepths;
layout(location = 9) in vec4 lastDepths;

void main() {
    gl_Position = position;
    pixel = vertexPixel;
    tint = color;
    halfWidth = vertexHalfWidth;
    points = vec4[4](firstPoints, secondPoints, thirdPoints, lastPoints);
    depths = vec4[2](firstDepths, lastDepths);
}

#else
out vec4 result;

void main() {
    vec2 at[8] = vec2[8](points[0].xy, points[0].zw, points[1].xy, points[1].zw, points[2].xy, points[2].zw,
                         points[3].xy, points[3].zw);
    float depthAt[8] = float[8](depths[0].x, depths[0].y, depths[0].z, depths[0].w, depths[1].x, depths[1].y,
                                depths[1].z, depths[1].w);
    // The stroke nearest to the pixel decides, and it is as deep there as its line.
    float nearest = 1e9;
    float depth = 0.0;
    for (int stroke = 0; stroke < 7; ++stroke) {
        vec2 line = at[stroke + 1] - at[stroke];
        float share = clamp(dot(pixel - at[stroke], line) / max(dot(line, line), 1e-6), 0.0, 1.0);
        float away = length(pixel - at[stroke] - share * line);
        if (away < nearest) {
            nearest = away;
            depth = mix(depthAt[stroke], depthAt[stroke + 1], share);
        }
    }
    float edge = length(dFdy(pixel)) * 0.7;
    result = tint * (1.0 - smoothstep(-edge, edge, nearest - halfWidth));
    gl_FragDepth = gl_DepthRange.near + gl_DepthRange.diff * (depth * 0.5 + 0.5);
}
#endif
)";

using Type = GpuBuffer::Attribute::Type;
// The entries stand in the order of the shader's locations 0 to 9. An attribute holds four floats
// at most, so the eight points are split into four pairs and the eight depths into two groups of
// four.
constexpr GpuBuffer::Attribute ATTRIBUTES[] = {{Type::Float, 4, offsetof(PolylineVertex, position)},
                                               {Type::Float, 2, offsetof(PolylineVertex, pixel)},
                                               {Type::Byte, 4, offsetof(PolylineVertex, color)},
                                               {Type::Float, 1, offsetof(PolylineVertex, halfWidth)},
                                               {Type::Float, 4, offsetof(PolylineVertex, points)},
                                               {Type::Float, 4, offsetof(PolylineVertex, points) + sizeof(Vec4)},
                                               {Type::Float, 4, offsetof(PolylineVertex, points) + 2 * sizeof(Vec4)},
                                               {Type::Float, 4, offsetof(PolylineVertex, points) + 3 * sizeof(Vec4)},
                                               {Type::Float, 4, offsetof(PolylineVertex, depths)},
                                               {Type::Float, 4, offsetof(PolylineVertex, depths) + sizeof(Vec4)}};

} // namespace

PolylinePainter::PolylinePainter(RenderStats& stats)
    : _stats(stats), _programs(SHADERS, {}), _vertices(sizeof(PolylineVertex), ATTRIBUTES) {}

void PolylinePainter::Draw(const Polylines& lines) {
    // Without lines, neither the GL state nor the statistics change.
    if (lines.Indices().empty()) {
        return;
    }
    glEnable(GL_BLEND);
    // The triangles also cover pixels that end up transparent, and a depth written there would
    // hide what is drawn behind them later.
    glDepthMask(GL_FALSE);
    _vertices.Fill(lines.Vertices());
    _indices.Fill(lines.Indices());
    _vertices.Feed(_indices);
    _programs.Use(0);
    // The null pointer is an offset of 0: drawing starts at the first index.
    glDrawElements(GL_TRIANGLES, GLsizei(lines.Indices().size()), GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    _stats.triangles += int(lines.Indices().size() / 3);
}

} // namespace engine

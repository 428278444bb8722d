/*
 * Draws batches of indexed triangles, with a separate GL program for each mix of maps, sprite and
 * haze in use. SetScenery fills a vertex buffer that lasts until its next call, while Upload
 * replaces the frame's vertices and the single index buffer, which scenery batches use too. Upload
 * and SetView therefore come before Draw. For each batch, Draw has Apply set the program,
 * uniforms, textures, blending and buffers, then issues one call and counts it.
 */
#include "engine/render/gl/MeshPainter.h"

#include "engine/render/Shading.h"
#include "engine/render/draw/LitScenery.h"
#include "engine/render/draw/View.h"
#include "engine/render/gl/GpuTextures.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Each value is the bit at the index of its name in SWITCHES, so both must keep one order: HAZE is
// 16, which is bit 4, and SWITCHES[4] is "HAZE".
enum Variant : unsigned { LIGHTMAP = 1, TEXTURE = 2, EMISSION = 4, SPRITE = 8, HAZE = 16 };
constexpr const char* SWITCHES[] = {"LIGHTMAP", "TEXTURE", "EMISSION", "SPRITE", "HAZE"};

/// Without HAZE, the haze is mixed into the vertices' colours. That is exact only where no texture follows.
constexpr const char* SHADERS = R"(
uniform vec4 hazeColor;
centroid VARYING vec4 tint;
#if TEXTURE || EMISSION || SPRITE
VARYING vec2 uv;
#endif
#if LIGHTMAP
centroid VARYING vec2 lightUv;
#endif
#if HAZE
VARYING float haze;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 textureUv;
layout(location = 3) in vec2 lightmapUv;
uniform mat4 toClip;
uniform vec4 hazeRamp;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    float hazeHere = gl_Position.w * hazeRamp.x + hazeRamp.y;
    tint = color;
#if TEXTURE || EMISSION || SPRITE
    uv = textureUv;
#endif
#if HAZE
    haze = hazeHere;
#else
    tint.rgb = mix(tint.rgb, hazeColor.rgb * tint.a, clamp(hazeHere, 0.0, 1.0));
#endif
#if LIGHTMAP
    tint.rgb *= FULL_BRIGHTNESS;
    lightUv = lightmapUv;
#endif
}

#else
uniform sampler2D lightmap, colorMap, emissionMap;
uniform vec4 emissionColor;
uniform vec4 falloff; // of a sprite: the weights of its first four powers
out vec4 result;

void main() {
    result = tint;
#if SPRITE
    float inside = max(1.0 - dot(uv, uv), 0.0);
    result *= inside * (falloff.x + inside * (falloff.y + inside * (falloff.z + inside * inside * inside * falloff.w)));
#endif
#if TEXTURE
    result *= texture(colorMap, uv);
#endif
#if LIGHTMAP
    vec3 lit = result.rgb * texture(lightmap, lightUv).rgb;
    result = vec4(min(lit, lit * HIGHLIGHT_SLOPE + HIGHLIGHT_KNEE * (1.0 - HIGHLIGHT_SLOPE)), 1.0);
#endif
#if EMISSION
    result.rgb += texture(emissionMap, uv).rgb * emissionColor.rgb;
#endif
#if HAZE
    result.rgb = mix(result.rgb, hazeColor.rgb * result.a, clamp(haze, 0.0, 1.0));
#endif
}
#endif
)";

using Type = GpuBuffer::Attribute::Type;
constexpr GpuBuffer::Attribute ATTRIBUTES[] = {{Type::Float, 3, offsetof(DrawVertex, position)},
                                               {Type::Byte, 4, offsetof(DrawVertex, color)},
                                               {Type::Float, 2, offsetof(DrawVertex, uv)},
                                               {Type::Short, 2, offsetof(DrawVertex, lightmapUv)}};

/// A shadow has a broad dark middle; a glow has a bright heart and a long faint skirt.
constexpr Vec4 SHADOW_FALLOFF{0, 3, -2, 0};
// The shader multiplies the weights by the powers 1, 2, 3 and 6 of `inside`. Both sets add up to 1
// at the centre; where `inside` is 0.5, a shadow still has 0.75 - 0.25 = 0.5, but a glow only
// about 0.08.
constexpr Vec4 GLOW_FALLOFF{0, 0.1f, 0.4f, 0.5f};

} // namespace

// The shading constants go in front of the source as defines. The format {:f} writes a decimal
// point even for whole numbers, which GLSL ES needs, as it does not turn integers into floats by
// itself.
MeshPainter::MeshPainter(GpuTextures& textures, RenderStats& stats)
    : _textures(textures), _stats(stats),
      _programs(
          fmt::format("#define FULL_BRIGHTNESS {:f}\n#define HIGHLIGHT_KNEE {:f}\n#define HIGHLIGHT_SLOPE {:f}\n{}",
                      FULL_BRIGHTNESS, HIGHLIGHT_KNEE, HIGHLIGHT_SLOPE, SHADERS),
          SWITCHES),
      _sceneryVertices(sizeof(DrawVertex), ATTRIBUTES), _frameVertices(sizeof(DrawVertex), ATTRIBUTES) {}

void MeshPainter::SetScenery(const LitScenery& scenery) {
    _sceneryVertices.Fill(scenery.Vertices());
}

void MeshPainter::Upload(const Frame& frame) {
    _frameVertices.Fill(frame.vertices);
    _indices.Fill(frame.indices);
}

void MeshPainter::SetView(const View& view, const Atmosphere& atmosphere) {
    _worldToClip = view.viewProjection;
    _hazeColor = Rgba(atmosphere.haze);
    // Haze is (depth - start) / (end - start), split here into slope and offset. With 50 and 250
    // these are 0.005 and -0.25, so depth 150 gets 0.5. Start and end must differ.
    _hazeRamp = Vec4(1, -atmosphere.hazeStart, 0, 0) / (atmosphere.hazeEnd - atmosphere.hazeStart);
}

void MeshPainter::Draw(std::span<const Batch> batches, Look look) {
    for (const Batch& batch : batches) {
        Apply(batch, look);
        // GL takes the start as an offset in bytes, not in indices: a `first` of 30 becomes 120.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first * sizeof(std::uint32_t)));
        ++_stats.drawCalls;
        _stats.triangles += int(batch.count / 3);
    }
}

void MeshPainter::Apply(const Batch& batch, Look look) {
    const DrawStyle& style = batch.style;
    const bool sprite = look == Look::Shadow || look == Look::Glow;
    // The lightmap covers most of the screen, which makes a variant for clear air worth having.
    const bool hazy = style.texture || style.emissionMap || (style.lightmap && batch.hazy);
    // Where a texture or emission map is used, haze is mixed in for each pixel, after the maps.
    // Without any map it is mixed in at the vertices. A texture alone gives 2 + 16 = 18, a bare
    // sprite 8.
    _programs.Use(LIGHTMAP * bool(style.lightmap) | TEXTURE * bool(style.texture) | EMISSION * bool(style.emissionMap) |
                  SPRITE * sprite | HAZE * hazy);
    // Each variant is a program with uniform values of its own, so all are set again after Use.
    _programs.Set("toClip", _worldToClip);
    _programs.Set("hazeColor", _hazeColor);
    // A zero ramp gives no haze at any depth, so the sky keeps its colours.
    _programs.Set("hazeRamp", look == Look::Sky ? Vec4(0) : _hazeRamp);
    _programs.Set("emissionColor", Rgba(style.emissionColor.ToColor()));
    _programs.Set("falloff", look == Look::Shadow ? SHADOW_FALLOFF : GLOW_FALLOFF);

    int unit = 0;
    // Units are handed out without gaps: with no lightmap, colorMap gets 0 and emissionMap 1.
    for (const auto& [name, texture] : {std::pair("lightmap", style.lightmap), std::pair("colorMap", style.texture),
                                        std::pair("emissionMap", style.emissionMap)}) {
        if (texture) {
            _textures.Bind(unit, *texture);
            _programs.Set(name, unit++);
        }
    }

    const bool blended = style.blended || sprite;
    (blended ? glEnable : glDisable)(GL_BLEND);
    // What is blended must not hide what is drawn behind it later.
    glDepthMask(!blended);
    (style.scenery ? _sceneryVertices : _frameVertices).Feed(_indices);
}

} // namespace engine

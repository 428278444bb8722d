#include "engine/render/gl/MeshPainter.h"

#include "engine/render/Shading.h"
#include "engine/render/draw/LitScenery.h"
#include "engine/render/draw/View.h"
#include "engine/render/gl/GpuTextures.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

enum Variant : unsigned { LIGHTMAP = 1, TEXTURE = 2, EMISSION = 4, SPRITE = 8 };
constexpr const char* SWITCHES[] = {"LIGHTMAP", "TEXTURE", "EMISSION", "SPRITE"};

constexpr const char* SHADERS = R"(
#define PLAIN (LIGHTMAP + TEXTURE + EMISSION + SPRITE == 0)
uniform vec4 hazeColor;
centroid VARYING vec4 tint;
#if TEXTURE || EMISSION || SPRITE
VARYING vec2 uv;
#endif
#if !PLAIN && !SPRITE
centroid VARYING vec3 lightmapUvAndHaze;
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
    float haze = gl_Position.w * hazeRamp.x + hazeRamp.y;
    tint = color;
#if TEXTURE || EMISSION || SPRITE
    uv = textureUv;
#endif
#if PLAIN || SPRITE
    tint.rgb = mix(tint.rgb, hazeColor.rgb * tint.a, clamp(haze, 0.0, 1.0));
#else
    lightmapUvAndHaze = vec3(lightmapUv, haze);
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
#elif !PLAIN
#if TEXTURE
    result *= texture(colorMap, uv);
#endif
#if LIGHTMAP
    result.rgb *= texture(lightmap, lightmapUvAndHaze.xy).rgb * FULL_BRIGHTNESS;
    vec3 over = max(result.rgb - HIGHLIGHT_KNEE, 0.0);
    result = vec4(result.rgb - over + over / (1.0 + over * (1.0 / (1.0 - HIGHLIGHT_KNEE))), 1.0);
#endif
#if EMISSION
    result.rgb += texture(emissionMap, uv).rgb * emissionColor.rgb;
#endif
    result.rgb = mix(result.rgb, hazeColor.rgb * result.a, clamp(lightmapUvAndHaze.z, 0.0, 1.0));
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
constexpr Vec4 GLOW_FALLOFF{0, 0.1f, 0.4f, 0.5f};

} // namespace

MeshPainter::MeshPainter(GpuTextures& textures, RenderStats& stats)
    : _textures(textures), _stats(stats),
      _programs(fmt::format("#define FULL_BRIGHTNESS {:f}\n#define HIGHLIGHT_KNEE {:f}\n{}", FULL_BRIGHTNESS,
                            HIGHLIGHT_KNEE, SHADERS),
                SWITCHES) {}

void MeshPainter::SetScenery(const LitScenery& scenery) {
    _sceneryVertices.Fill(scenery.Vertices());
    _lightmap = &scenery.Lightmap();
}

void MeshPainter::Upload(const Frame& frame) {
    _frameVertices.Fill(frame.vertices);
    _indices.Fill(frame.indices);
}

void MeshPainter::SetView(const View& view, const Atmosphere& atmosphere) {
    _worldToClip = view.viewProjection;
    _hazeColor = Rgba(atmosphere.haze);
    _hazeRamp = Vec4(1, -atmosphere.hazeStart, 0, 0) / (atmosphere.hazeEnd - atmosphere.hazeStart);
}

void MeshPainter::Draw(std::span<const Batch> batches, Look look) {
    _indices.Bind();
    for (const Batch& batch : batches) {
        Apply(batch.style, look);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first * sizeof(std::uint32_t)));
        ++_stats.drawCalls;
        _stats.triangles += int(batch.count / 3);
    }
}

void MeshPainter::Apply(const DrawStyle& style, Look look) {
    const bool sprite = look == Look::Shadow || look == Look::Glow;
    _programs.Use(LIGHTMAP * style.lightmapped | TEXTURE * bool(style.texture) | EMISSION * bool(style.emissionMap) |
                  SPRITE * sprite);
    _programs.Set("toClip", _worldToClip);
    _programs.Set("hazeColor", _hazeColor);
    _programs.Set("hazeRamp", look == Look::Sky ? Vec4(0) : _hazeRamp);
    _programs.Set("emissionColor", Rgba(style.emissionColor.ToColor()));
    _programs.Set("falloff", look == Look::Shadow ? SHADOW_FALLOFF : GLOW_FALLOFF);

    int unit = 0;
    for (const auto& [name, texture] :
         {std::pair("lightmap", style.lightmapped ? _lightmap : nullptr), std::pair("colorMap", style.texture),
          std::pair("emissionMap", style.emissionMap)}) {
        if (texture) {
            _textures.Bind(unit, *texture);
            _programs.Set(name, unit++);
        }
    }

    const bool blended = style.blended || sprite;
    (blended ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!blended);
    (style.scenery ? _sceneryVertices : _frameVertices).Feed(sizeof(DrawVertex), ATTRIBUTES);
}

} // namespace engine

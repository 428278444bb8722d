/*
 * Redirects drawing into a framebuffer of its own and then filters the result into the one that
 * was bound before. `Begin` picks the size, `End` runs the shader variant for the method, and
 * `Abandon` only restores the binding. `_method` is other than `None` just while a redirection is
 * open, which makes a second `End` or a late `Abandon` do nothing.
 */
#include "engine/render/gl/Antialiaser.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr int SUPERSAMPLING = 3;
constexpr const char* SWITCHES[] = {"SUPERSAMPLED"};

// Supersampling averages a block: pixel (2, 1) takes columns 6 to 8 and rows 3 to 5. The other
// branch weighs contrast: at an upright edge `across` is large and `upward` near 0, so the blend
// takes the pixels below and above. The small constants make the weight one half in a flat area,
// instead of 0 / 0.
constexpr const char* FILTER = R"(
uniform sampler2D picture;
uniform vec4 lastPixel;
out vec4 result;

// Without a GPU, fetching a pixel costs a fraction of what a filtered sample does.
vec3 At(vec2 pixel) {
    return texelFetch(picture, ivec2(pixel), 0).rgb;
}

void main() {
    vec2 here = floor(gl_FragCoord.xy);
#if SUPERSAMPLED
    vec3 sum = vec3(0.0);
    for (int index = 0; index < SUPERSAMPLING * SUPERSAMPLING; ++index) {
        sum += At(here * float(SUPERSAMPLING) + vec2(index % SUPERSAMPLING, index / SUPERSAMPLING));
    }
    result = vec4(sum / float(SUPERSAMPLING * SUPERSAMPLING), 1.0);
#else
    vec2 low = max(here - 1.0, 0.0);
    vec2 high = min(here + 1.0, lastPixel.xy);
    vec3 left = At(vec2(low.x, here.y));
    vec3 right = At(vec2(high.x, here.y));
    vec3 below = At(vec2(here.x, low.y));
    vec3 above = At(vec2(here.x, high.y));
    // A pixel is blended with its neighbours along the way in which the picture changes least.
    vec3 centre = At(here);
    const vec3 LUMA = vec3(0.35, 0.5, 0.15);
    float across = dot(abs(left - centre) + abs(right - centre), LUMA);
    float upward = dot(abs(below - centre) + abs(above - centre), LUMA);
    vec3 alongEdge = mix(below + above, left + right, (upward + 0.001) / (across + upward + 0.002)) * 0.5;
    result = vec4(mix(centre, alongEdge, 0.6), 1.0);
#endif
}
)";

} // namespace

Antialiaser::Antialiaser(RenderStats& stats)
    : _stats(stats),
      _programs(fmt::format("#define SUPERSAMPLING {}\n{}", SUPERSAMPLING, OverTheScreen(FILTER)), SWITCHES) {}

void Antialiaser::Begin(Antialiasing method, glm::ivec2 size) {
    _method = method;
    _size = size;
    // A size of 800x600 is drawn at 2400x1800 when supersampling.
    const glm::ivec2 drawn = size * (method == Antialiasing::Supersampling ? SUPERSAMPLING : 1);
    if (method != Antialiasing::None) {
        // The binding must be read before `BindAtSize` replaces it.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_target);
        // A still picture is copied into it.
        Framebuffer::BindAtSize(_rough, drawn, Framebuffer::Depth::Floating);
    }
    // This is set for `None` too, where drawing goes straight to the framebuffer already bound.
    glViewport(0, 0, drawn.x, drawn.y);
}

void Antialiaser::Abandon() {
    if (_method != Antialiasing::None) {
        glBindFramebuffer(GL_FRAMEBUFFER, _target);
        _method = Antialiasing::None;
    }
}

void Antialiaser::End() {
    if (_method == Antialiasing::None) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, _size.x, _size.y);
    // The triangle has to replace every pixel, whatever the depth or blending state was. Both stay
    // off afterwards, so later drawing must enable what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _programs.Use(_method == Antialiasing::Supersampling);
    // Pixels count from 0, so 800x600 gives (799, 599). The shader clamps to it because
    // `texelFetch` has no defined result outside the picture.
    _programs.Set("lastPixel", Vec4(_size - 1, 0, 0));
    _rough->BindAsTexture();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
    _method = Antialiasing::None;
}

} // namespace engine

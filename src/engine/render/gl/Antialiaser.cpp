#include "engine/render/gl/Antialiaser.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int SUPERSAMPLING = 3;
constexpr const char* SWITCHES[] = {"SUPERSAMPLED"};

constexpr const char* SHADERS = R"(
#ifdef VERTEX
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}

#else
uniform sampler2D picture;
uniform vec4 pixelSize;
out vec4 result;

vec3 At(vec2 offset) {
    return textureLod(picture, (gl_FragCoord.xy + offset) * pixelSize.xy, 0.0).rgb;
}

float LumaAt(vec2 offset) {
    return dot(At(offset), vec3(0.35, 0.5, 0.15));
}

void main() {
#if SUPERSAMPLED
    vec3 sum = vec3(0.0);
    for (int index = 0; index < SUPERSAMPLING * SUPERSAMPLING; ++index) {
        sum += At((vec2(index % SUPERSAMPLING, index / SUPERSAMPLING) + 0.5) / float(SUPERSAMPLING) - 0.5);
    }
    result = vec4(sum / float(SUPERSAMPLING * SUPERSAMPLING), 1.0);
#else
    float rising = LumaAt(vec2(0.5, 0.5)) - LumaAt(vec2(-0.5, -0.5));
    float falling = LumaAt(vec2(0.5, -0.5)) - LumaAt(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    // The nearer an edge is to level or upright, the longer its steps, and the further the blur has to reach.
    vec2 size = abs(along);
    along *= min(0.4 / (min(size.x, size.y) + 0.008), 1.3 / (max(size.x, size.y) + 0.008));
    result = vec4((At(along) + At(-along)) * 0.5, 1.0);
#endif
}
#endif
)";

} // namespace

Antialiaser::Antialiaser(RenderStats& stats)
    : _stats(stats), _programs(fmt::format("#define SUPERSAMPLING {}\n{}", SUPERSAMPLING, SHADERS), SWITCHES) {}

void Antialiaser::Begin(Antialiasing method, glm::ivec2 size) {
    _method = method;
    _size = size;
    const glm::ivec2 drawn = size * (method == Antialiasing::Supersampling ? SUPERSAMPLING : 1);
    if (method != Antialiasing::None) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_target);
        Framebuffer::BindAtSize(_rough, drawn);
    }
    glViewport(0, 0, drawn.x, drawn.y);
}

void Antialiaser::End() {
    if (_method == Antialiasing::None) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _programs.Use(_method == Antialiasing::Supersampling);
    _programs.Set("pixelSize", Vec4(1.0f / Vec2(_size), 0, 0));
    _rough->BindAsTexture();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
}

} // namespace engine

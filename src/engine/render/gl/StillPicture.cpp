/*
 * Keeps a rendered picture with its depth and copies it into later frames. Begin redirects drawing
 * into the picture, Keep records what it shows and restores the earlier framebuffer, and CopyOut
 * draws it over whichever framebuffer is bound. CopyOut needs a picture, so Begin must have run
 * before.
 */
#include "engine/render/gl/StillPicture.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

// Texels are fetched by pixel position without scaling, so picture and target should match in
// size.
constexpr const char* COPY = R"(
uniform sampler2D picture;
uniform highp sampler2D depth;
out vec4 result;

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    result = texelFetch(picture, here, 0);
    gl_FragDepth = texelFetch(depth, here, 0).r;
}
)";

} // namespace

StillPicture::StillPicture(RenderStats& stats) : _stats(stats), _programs(OverTheScreen(COPY), {}) {}

void StillPicture::Begin(glm::ivec2 size, Color color) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_drawnInto);
    // Until Keep runs, IsFrom must not match a half-drawn picture.
    _viewpoint.reset();
    Framebuffer::BindAtSize(_picture, size, Framebuffer::Depth::Alone);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void StillPicture::Keep(const Viewpoint& viewpoint, StillContent content) {
    _viewpoint = viewpoint;
    _content = std::move(content);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawnInto);
}

void StillPicture::CopyOut() {
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // GL writes depth only while the depth test is on, so the test stays enabled but lets
    // everything pass.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
    _programs.Use(0);
    _picture->BindAsTexture();
    _programs.Set("picture", 0);
    _picture->BindDepthAsTexture(1);
    _programs.Set("depth", 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LEQUAL);
    ++_stats.drawCalls;
    ++_stats.triangles;
}

} // namespace engine

/*
 * Owns a colour texture and, if asked for, a depth buffer, joined in one framebuffer object. The
 * storage cannot change its size, so `BindAtSize` builds a new object when size or depth differ
 * and otherwise reuses the old one with its contents. Depth is a renderbuffer when `Fixed` and a
 * texture when floating, and the destructor has to tell these apart.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

Framebuffer::Framebuffer(glm::ivec2 size, Depth depth) : _size(size), _depth(depth) {
    glGenTextures(1, &_color);
    // The storage and filter calls below act on whichever texture is bound.
    BindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // There is a single level, and the default filter expects mipmaps, without which the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &_name);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);

    // The attachment point must match the format: `Alone` has no stencil bits to attach.
    const GLenum attachment = depth == Depth::Alone ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
    if (depth == Depth::Fixed) {
        glGenRenderbuffers(1, &_depthAndStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthAndStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _depthAndStencil);
    } else if (depth != Depth::None) {
        glGenTextures(1, &_depthAndStencil);
        glBindTexture(GL_TEXTURE_2D, _depthAndStencil);
        const GLenum format = depth == Depth::Alone ? GL_DEPTH_COMPONENT32F : GL_DEPTH32F_STENCIL8;
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        // Floating depth cannot be filtered linearly in OpenGL ES 3, so both filters must be
        // nearest.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _depthAndStencil, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}.", size.x, size.y));
    }
}

Framebuffer::~Framebuffer() {
    // Deleting the name 0 does nothing, which covers `Depth::None`.
    glDeleteFramebuffers(1, &_name);
    (_depth == Depth::Fixed ? glDeleteRenderbuffers : glDeleteTextures)(1, &_depthAndStencil);
    glDeleteTextures(1, &_color);
}

void Framebuffer::BindAtSize(std::optional<Framebuffer>& framebuffer, glm::ivec2 size, Depth depth) {
    if (!framebuffer || framebuffer->Size() != size || framebuffer->_depth != depth) {
        // `emplace` destroys the old framebuffer first, so its picture is lost.
        framebuffer.emplace(size, depth);
    }
    framebuffer->Bind();
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _name);
}

void Framebuffer::BindAsTexture() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _color);
}

void Framebuffer::BindDepthAsTexture(int unit) const {
    // The unit stays active afterwards, so later texture calls act on it until another is chosen.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depthAndStencil);
}

std::vector<Pixel> Framebuffer::Read() const {
    Bind();
    std::vector<Pixel> pixels(_size.x * _size.y);
    for (int row = 0; row < _size.y; ++row) {
        // OpenGL counts rows from the bottom. At a height of 4, row 0 of the result is read from y
        // = 3.
        glReadPixels(0, _size.y - 1 - row, _size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[row * _size.x]);
    }
    for (Pixel& pixel : pixels) {
        // Blending may have left any alpha behind, which would make the picture partly
        // transparent.
        pixel.a = 255;
    }
    return pixels;
}

} // namespace engine

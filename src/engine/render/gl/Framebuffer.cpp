#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

namespace engine {

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : _size(size) {
    glGenFramebuffers(1, &_name);
    glGenRenderbuffers(2, _attachments);
    Bind();
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    attach(_attachments[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_attachments[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}.", size.x, size.y));
    }
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &_name);
    glDeleteRenderbuffers(2, _attachments);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _name);
}

std::vector<Pixel> Framebuffer::Read() const {
    const Framebuffer resolved(_size, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _name);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved.Bind();
    std::vector<Pixel> pixels(_size.x * _size.y);
    for (int row = 0; row < _size.y; ++row) {
        glReadPixels(0, _size.y - 1 - row, _size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[row * _size.x]);
    }
    for (Pixel& pixel : pixels) {
        pixel.a = 255;
    }
    return pixels;
}

} // namespace engine

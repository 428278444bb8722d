#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Colour, depth and stencil to draw into, away from any window.
class Framebuffer {
public:
    /// With 0 samples it has no antialiasing.
    Framebuffer(glm::ivec2 size, int samples);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    glm::ivec2 Size() const { return _size; }
    void Bind() const;
    /// What has been drawn, opaque, in rows from the top.
    std::vector<Pixel> Read() const;

private:
    glm::ivec2 _size;
    unsigned _name = 0;
    unsigned _attachments[2] = {};
};

} // namespace engine

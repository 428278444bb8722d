#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// Colour, depth and stencil to draw into, away from any window.
class Framebuffer {
public:
    /// Leaves it bound.
    explicit Framebuffer(glm::ivec2 size);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Binds `framebuffer`, first making it anew if it is missing or of another size.
    static void BindAtSize(std::optional<Framebuffer>& framebuffer, glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    void Bind() const;
    /// Puts what has been drawn on texture unit 0.
    void BindAsTexture() const;
    /// What has been drawn, opaque, in rows from the top.
    std::vector<Pixel> Read() const;

private:
    glm::ivec2 _size;
    unsigned _name = 0;
    unsigned _color = 0;
    unsigned _depthAndStencil = 0;
};

} // namespace engine

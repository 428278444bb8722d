#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

/// Colour, depth and stencil to draw into, away from any window.
class Framebuffer {
public:
    enum class Depth {
        None,
        Fixed,    ///< in 24 bits, as a window has it
        Floating, ///< in floats, which a shader can copy from one framebuffer to another exactly
        Alone,    ///< floating, with no stencil
    };

    /// Leaves it bound.
    Framebuffer(glm::ivec2 size, Depth depth);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Binds `framebuffer`, first making it anew if it is missing or of another size or depth.
    static void BindAtSize(std::optional<Framebuffer>& framebuffer, glm::ivec2 size, Depth depth = Depth::Fixed);

    glm::ivec2 Size() const { return _size; }
    void Bind() const;
    /// Puts what has been drawn on texture unit 0.
    void BindAsTexture() const;
    /// Puts its depth on a texture unit, unless it is `Fixed`.
    void BindDepthAsTexture(int unit) const;
    /// What has been drawn, opaque, in rows from the top.
    std::vector<Pixel> Read() const;

private:
    glm::ivec2 _size;
    unsigned _name = 0;
    unsigned _color = 0;
    Depth _depth;
    /// A texture, unless the depth is fixed.
    unsigned _depthAndStencil = 0;
};

} // namespace engine

#pragma once

#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

/// The GPU's copies of textures, with premultiplied alpha.
class GpuTextures {
public:
    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Binds the copy to a texture unit, first bringing it up to date.
    void Bind(int unit, const Texture& texture);
    /// Frees the copies of textures that are gone. Call it before each frame.
    void ForgetDestroyed();

private:
    struct Copy {
        std::weak_ptr<const Texture> original;
        unsigned name = 0;
        unsigned version = 0;
        glm::ivec2 size{0};
    };

    static void Upload(const Texture& texture, Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
};

} // namespace engine

#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <unordered_map>
#include <vector>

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
    /// Frees the copies of textures that are gone, and returns those that the last frame drew and that have changed
    /// since: most likely, this frame will need their pixels.
    std::vector<const Texture*> BeginFrame();

private:
    struct Copy {
        std::weak_ptr<const Texture> original;
        unsigned name = 0;
        unsigned version = 0;
        glm::ivec2 size{0};
        bool drawn = false;
    };

    static void Upload(const Texture& texture, Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
};

} // namespace engine

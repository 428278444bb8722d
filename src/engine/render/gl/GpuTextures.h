#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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
    /// Frees the copies of textures that are gone. Returns the work that makes ready what `Bind` would send of those
    /// that the last frame drew and that have changed since, which this frame most likely needs. Each may run on
    /// another core while textures are bound, so that the thread that draws is spared it.
    std::vector<std::function<void()>> BeginFrame();

private:
    /// The rows from `first` to `end` of every mipmap level, as they are sent.
    struct Levels {
        struct Level {
            glm::ivec2 size;
            std::vector<Pixel> pixels;
        };

        unsigned version = 0;
        bool anew = false;
        int first = 0;
        std::vector<Level> levels;
    };

    struct Copy {
        std::weak_ptr<const Texture> original;
        unsigned name = 0;
        unsigned version = 0;
        glm::ivec2 size{0};
        bool drawn = false;
        std::mutex preparing;
        std::optional<Levels> prepared;
    };

    static Levels LevelsOf(const Texture& texture, const Copy& copy);
    static void Upload(const Texture& texture, Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
};

} // namespace engine

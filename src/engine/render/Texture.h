#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// A colour in four bytes: sRGB, alpha not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Pixels in memory, in rows from the top. The renderer copies them to the GPU when it first draws them and again
/// when they have changed, so a video's render texture or a growing glyph atlas is a texture like any other.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Sampling {
        Smooth,    ///< bilinear, the edges held
        Mipmapped, ///< also smooth from afar
    };

    static TexturePtr Blank(glm::ivec2 size, Color fill = colors::CLEAR, Sampling sampling = Sampling::Smooth);
    /// `paint` gives the colour at a uv. It runs when the pixels are first needed, perhaps on another thread.
    static TexturePtr Painted(glm::ivec2 size, std::function<Color(Vec2 uv)> paint,
                              Sampling sampling = Sampling::Mipmapped);
    /// As `Painted`, with all the pixels made in one call.
    static TexturePtr Deferred(glm::ivec2 size, std::function<std::vector<Pixel>()> make,
                               Sampling sampling = Sampling::Mipmapped);
    /// Every texture there is, so that the renderer can make them ready before they are first seen.
    static std::vector<std::shared_ptr<const Texture>> Living();

    /// A texture of its own with the same pixels.
    TexturePtr Clone() const;

    glm::ivec2 Size() const { return _size; }
    Sampling GetSampling() const { return _sampling; }
    const std::vector<Pixel>& Pixels() const;
    /// The nearest pixel.
    Color ColorAt(Vec2 uv) const;

    /// Replaces every pixel, and the size with them.
    void SetPixels(glm::ivec2 size, std::span<const Pixel> pixels);
    /// As `SetPixels`, but `make` runs only if the pixels are needed before they are replaced again.
    void Defer(glm::ivec2 size, std::function<std::vector<Pixel>()> make);
    /// Replaces a block that lies inside the texture; `corner` is its top left.
    void Write(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels);

    /// Rises with every change.
    unsigned Version() const { return _version; }
    /// The first row and one past the last row that changed after that version.
    std::pair<int, int> RowsChangedSince(unsigned version) const;

private:
    static TexturePtr Make(glm::ivec2 size, Sampling sampling);
    Texture(glm::ivec2 size, Sampling sampling);

    glm::ivec2 _size;
    Sampling _sampling;
    mutable std::function<std::vector<Pixel>()> _make;
    mutable std::optional<std::once_flag> _made{std::in_place};
    mutable std::vector<Pixel> _pixels;
    unsigned _version = 1;
    std::vector<unsigned> _rowVersions;
};

} // namespace engine

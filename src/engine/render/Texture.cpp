/*
 * Holds pixels that are given outright or made by a stored function on first demand, and tracks
 * which rows have changed. Reads go through `Pixels`, which runs a waiting function first. Each
 * change raises the version and stamps the rows it touched, so that a copy kept elsewhere can be
 * brought up to date from those rows alone.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Weak references, so that being listed keeps no texture alive. `Make` drops the expired ones as
// it adds a new one.
std::vector<std::weak_ptr<const Texture>>& MadeTextures() {
    static std::vector<std::weak_ptr<const Texture>> textures;
    return textures;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255);
}

// The rows start at the texture's own first version, 1, so that asking for changes since 0 yields
// all of them.
Texture::Texture(glm::ivec2 size, Sampling sampling) : _size(size), _sampling(sampling), _rowVersions(size.y, 1) {}

TexturePtr Texture::Make(glm::ivec2 size, Sampling sampling) {
    TexturePtr texture(new Texture(size, sampling));
    std::erase_if(MadeTextures(), [](const auto& other) { return other.expired(); });
    MadeTextures().push_back(texture);
    return texture;
}

TexturePtr Texture::Blank(glm::ivec2 size, Color fill, Sampling sampling) {
    TexturePtr texture = Make(size, sampling);
    texture->_pixels.assign(size.x * size.y, Pixel::From(fill));
    return texture;
}

TexturePtr Texture::Painted(glm::ivec2 size, std::function<Color(Vec2)> paint, Sampling sampling) {
    const auto make = [size, paint = std::move(paint)] {
        std::vector<Pixel> pixels;
        pixels.reserve(size.x * size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                pixels.push_back(Pixel::From(paint((Vec2(x, y) + 0.5f) / Vec2(size))));
            }
        }
        return pixels;
    };
    return Deferred(size, make, sampling);
}

TexturePtr Texture::Deferred(glm::ivec2 size, std::function<std::vector<Pixel>()> make, Sampling sampling) {
    TexturePtr texture = Make(size, sampling);
    texture->_make = std::move(make);
    return texture;
}

std::vector<std::shared_ptr<const Texture>> Texture::Living() {
    std::vector<std::shared_ptr<const Texture>> living;
    for (const auto& texture : MadeTextures()) {
        if (!texture.expired()) {
            living.push_back(texture.lock());
        }
    }
    return living;
}

TexturePtr Texture::Clone() const {
    TexturePtr copy = Make(_size, _sampling);
    copy->_pixels = Pixels();
    return copy;
}

const std::vector<Pixel>& Texture::Pixels() const {
    // Threads that ask at the same time wait here until the first has made the pixels.
    std::call_once(*_made, [this] {
        if (_make) {
            _pixels = std::exchange(_make, nullptr)();
        }
    });
    return _pixels;
}

Color Texture::ColorAt(Vec2 uv) const {
    const glm::ivec2 at = glm::clamp(glm::ivec2(uv * Vec2(_size)), glm::ivec2(0), _size - 1);
    return Pixels()[at.y * _size.x + at.x].ToColor();
}

void Texture::SetPixels(glm::ivec2 size, std::span<const Pixel> pixels) {
    _make = nullptr;
    _size = size;
    _pixels.assign(pixels.begin(), pixels.end());
    _rowVersions.assign(size.y, ++_version);
}

void Texture::Defer(glm::ivec2 size, std::function<std::vector<Pixel>()> make) {
    // `SetPixels` clears `_make`, so it has to come first. A flag already used would never let the
    // new function run, hence a fresh one.
    SetPixels(size, {});
    _make = std::move(make);
    _made.emplace();
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, std::span<const Pixel> pixels) {
    // A function still waiting would later replace the whole picture, this block included, so it
    // runs first.
    Pixels();
    ++_version;
    for (int row = 0; row < size.y; ++row) {
        std::ranges::copy(pixels.subspan(row * size.x, size.x),
                          _pixels.begin() + (corner.y + row) * _size.x + corner.x);
        _rowVersions[corner.y + row] = _version;
    }
}

// One span covers the changed rows and whatever lies between them. With row versions 1, 3, 1, 2,
// changes since 1 give {1, 4}, and changes since 3 give {4, 4}, which is empty.
std::pair<int, int> Texture::RowsChangedSince(unsigned version) const {
    int first = 0;
    int end = _size.y;
    while (first < end && _rowVersions[first] <= version) {
        ++first;
    }
    while (first < end && _rowVersions[end - 1] <= version) {
        --end;
    }
    return {first, end};
}

} // namespace engine

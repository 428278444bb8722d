/*
 * Keeps a copy on the GPU of each texture that is bound, and brings it up to date when the
 * texture's version moves on. `BeginFrame` drops the copies of textures that are gone and returns
 * jobs that compute pixels ahead for those drawn lately. `Bind` then uploads what a job prepared,
 * or computes it on the spot if that is missing or outdated. A job makes no OpenGL calls, and the
 * `preparing` lock keeps it and `Upload` from touching `prepared` at once.
 */
#include "engine/render/gl/GpuTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

/// The last mipmap level, and the rows of a texture that make one row of it.
constexpr int LAST_LEVEL = 5;
constexpr int BAND = 1 << LAST_LEVEL;

Pixel Premultiply(Pixel pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return pixel.a == 255 ? pixel : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// The next mipmap level, which changes `size` to its own.
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, glm::ivec2& size) {
    // Odd sizes round down, so a width of 5 becomes 2 and the fifth column is not read. A side of
    // 1 stays 1.
    const glm::ivec2 half = glm::max(size / 2, 1);
    // Where a side is already 1 the step is 0, so the same pixel counts twice instead of one past
    // the end being read.
    const int right = size.x > 1 ? 1 : 0;
    const int below = size.y > 1 ? size.x : 0;
    std::vector<Pixel> halved(half.x * half.y);
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const Pixel* first = &pixels[2 * y * size.x + 2 * x];
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t((first[0].*channel + first[right].*channel + first[below].*channel +
                                     first[below + right].*channel + 2) /
                                    4);
            };
            halved[y * half.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    size = half;
    return halved;
}

// Acts on the texture bound to the active unit. The cap on levels matters because a mipmapped
// texture that lacks levels below it would be incomplete.
void SetSampling(bool mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LAST_LEVEL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

} // namespace

GpuTextures::~GpuTextures() {
    for (const auto& [texture, copy] : _copies) {
        glDeleteTextures(1, &copy.name);
    }
}

void GpuTextures::Bind(int unit, const Texture& texture) {
    // A texture not seen before gets an empty entry here, recognised by its name of 0.
    Copy& copy = _copies[&texture];
    if (copy.name == 0) {
        // The map's key is a bare address, so this weak pointer is what tells `BeginFrame` that
        // the texture is gone. The texture has to be owned by a `shared_ptr`, or its copy would be
        // dropped every frame.
        copy.original = texture.weak_from_this();
        glGenTextures(1, &copy.name);
    }
    copy.drawn = true;
    glActiveTexture(GL_TEXTURE0 + unit);
    // `Upload` works on the bound texture, so binding comes first.
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version != texture.Version()) {
        Upload(texture, copy);
    }
}

std::vector<std::function<void()>> GpuTextures::BeginFrame() {
    // This must run before the loop below, which follows the keys as pointers.
    std::erase_if(_copies, [](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone) {
            glDeleteTextures(1, &entry.second.name);
        }
        return gone;
    });
    std::vector<std::function<void()>> preparing;
    for (auto& [texture, copy] : _copies) {
        // The exchange stands first so that the mark is cleared even if the version is current. A
        // changed texture that was not drawn since the last call waits until it is bound.
        if (std::exchange(copy.drawn, false) && copy.version != texture->Version()) {
            // The job holds a bare pointer and a reference to the map's entry, so it must have run
            // before the texture goes or its copy is erased.
            preparing.emplace_back([texture, &copy] {
                const std::scoped_lock lock(copy.preparing);
                copy.prepared = LevelsOf(*texture, copy);
            });
        }
    }
    return preparing;
}

GpuTextures::Levels GpuTextures::LevelsOf(const Texture& texture, const Copy& copy) {
    // Bands need a height that is a multiple of 32; otherwise their edges would not fall on whole
    // rows at each level, and the entire texture is sent anew.
    const glm::ivec2 whole = texture.Size();
    // A new glyph must not cost the whole atlas, so only the bands of rows that changed are sent.
    Levels levels{.version = texture.Version(), .anew = copy.size != whole || whole.y % BAND != 0};
    auto [first, end] = texture.RowsChangedSince(levels.anew ? 0 : copy.version);
    // Widens the changed rows to whole bands: rows 40 up to 50 become 32 up to 64.
    levels.first = first - first % BAND;
    end = std::min((end + BAND - 1) / BAND * BAND, whole.y);
    std::vector<Pixel> pixels(texture.Pixels().begin() + levels.first * whole.x,
                              texture.Pixels().begin() + end * whole.x);
    // Done before halving, so that the colour of transparent pixels does not bleed into the
    // smaller levels.
    std::ranges::transform(pixels, pixels.begin(), Premultiply);
    glm::ivec2 size(whole.x, end - levels.first);
    for (int level = 0;; ++level) {
        // The pixels are moved away here, which is why the next level is made from the stored one.
        levels.levels.push_back({size, std::move(pixels)});
        // A band 256 wide and 32 high ends as 8x1 at level 5, while a small texture stops sooner,
        // at 1x1.
        if (texture.GetSampling() != Texture::Sampling::Mipmapped || level == LAST_LEVEL || size == glm::ivec2(1)) {
            return levels;
        }
        // A driver without a GPU takes many times as long to make the levels itself.
        pixels = Halved(levels.levels.back().pixels, size);
    }
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) {
    // Waits for a job that is still at work on this copy.
    const std::scoped_lock lock(copy.preparing);
    // The texture may have changed after the job ran, and then its levels are of an older version
    // and are computed again.
    const Levels levels = copy.prepared && copy.prepared->version == texture.Version() ? *std::move(copy.prepared)
                                                                                       : LevelsOf(texture, copy);
    copy.prepared.reset();
    // Size and version change only after `LevelsOf`, which compares the old ones with the texture
    // to find what to send.
    copy.size = texture.Size();
    copy.version = texture.Version();
    SetSampling(texture.GetSampling() == Texture::Sampling::Mipmapped);

    for (int level = 0; level < int(levels.levels.size()); ++level) {
        const auto& [size, pixels] = levels.levels[level];
        if (levels.anew) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        } else {
            // The shift is exact because `first` is a multiple of 32: row 64 becomes 32 at level 1
            // and 2 at level 5.
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, levels.first >> level, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
        }
    }
}

} // namespace engine

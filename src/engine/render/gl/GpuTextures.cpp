#include "engine/render/gl/GpuTextures.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

Pixel Premultiply(Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return pixel.a == 255 ? pixel : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void Allocate(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const Texture::Sampling sampling = texture.GetSampling();
    const GLint wrap = sampling == Texture::Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Texture::Sampling::Smooth ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

} // namespace

GpuTextures::~GpuTextures() {
    for (const auto& [texture, copy] : _copies) {
        glDeleteTextures(1, &copy.name);
    }
}

void GpuTextures::Bind(int unit, const Texture& texture) {
    Copy& copy = _copies[&texture];
    if (copy.name == 0) {
        copy.original = texture.weak_from_this();
        glGenTextures(1, &copy.name);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version != texture.Version()) {
        Upload(texture, copy);
    }
}

void GpuTextures::ForgetDestroyed() {
    std::erase_if(_copies, [](const auto& entry) {
        const bool gone = entry.second.original.expired();
        if (gone) {
            glDeleteTextures(1, &entry.second.name);
        }
        return gone;
    });
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) {
    const std::vector<Pixel>& pixels = texture.Pixels();
    if (copy.size != texture.Size()) {
        copy.size = texture.Size();
        Allocate(texture);
    }
    const auto [first, end] = texture.RowsChangedSince(copy.version);
    std::vector<Pixel> rows(pixels.begin() + first * copy.size.x, pixels.begin() + end * copy.size.x);
    std::ranges::transform(rows, rows.begin(), Premultiply);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, copy.size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (texture.GetSampling() != Texture::Sampling::Smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    copy.version = texture.Version();
}

} // namespace engine

/*
 * Encodes a texture as PNG in memory, then writes the bytes to a file in one go.
 */
#include "engine/render/Png.h"

#include "engine/render/Texture.h"
#include "engine/storage/Files.h"

#include <stb_image_write.h>

#include <string>

namespace engine {

bool SavePng(const Texture& picture, const std::filesystem::path& path) {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    // The pixel's size doubles as the channel count, at one byte each; stride 0 means rows without
    // padding.
    stbi_write_png_to_func(append, &bytes, picture.Size().x, picture.Size().y, sizeof(Pixel), picture.Pixels().data(),
                           0);
    return WriteFile(path, bytes, "Cannot save the picture: ");
}

} // namespace engine

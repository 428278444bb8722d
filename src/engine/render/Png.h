#pragma once

#include <filesystem>

namespace engine {

class Texture;

/// Makes the folder if need be. A failure is logged as an error.
bool SavePng(const Texture& picture, const std::filesystem::path& path);

} // namespace engine

#pragma once

#include "engine/scene/Ambient.h"

#include <filesystem>

namespace engine {

/// The folder that holds everything the game keeps between runs.
class DataFolder : public Ambient<DataFolder> {
public:
    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

    /// The per-user folder of this platform. Throws `std::runtime_error` when there is none.
    static std::filesystem::path DefaultPath();

    static std::filesystem::path PathOf(std::string_view fileName) { return Current()._path / fileName; }

private:
    std::filesystem::path _path;
};

} // namespace engine

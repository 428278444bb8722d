#pragma once

#include "game/club/PC.h"

namespace game {

/// A table's save file.
struct PC::PCSaveData {
    struct ComponentSaveData {
        std::string typeString;
        /// The model's name, in the language that the game ran in when the file was written.
        std::string configName;
    };

    /// One entry for each filled slot.
    std::vector<ComponentSaveData> installedComponents;

    /// None when there is no file or it cannot be read; the log says which.
    static std::optional<PCSaveData> Read(const std::filesystem::path& path);
    void Write(const std::filesystem::path& path) const;
};

} // namespace game

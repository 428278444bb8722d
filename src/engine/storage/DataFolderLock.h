#pragma once

#include <filesystem>

namespace engine {

/// Claims a data folder for this process, for as long as the lock lives.
class DataFolderLock {
public:
    /// Makes the folder if need be. A folder that cannot be written is logged as an error, and the game plays on
    /// without saving. Throws `std::runtime_error`, with one line for the player, when another process has the folder
    /// or the folder cannot be made for another reason.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

} // namespace engine

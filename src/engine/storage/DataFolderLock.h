#pragma once

#include <filesystem>

namespace engine {

/// Claims a data folder for this process, for as long as the lock lives.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error`, with one line for the player, when the folder cannot
    /// be written or another process has it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

} // namespace engine

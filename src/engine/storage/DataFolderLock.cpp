#include "engine/storage/DataFolderLock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

// The lock is on the folder itself, so there is no lock file to go stale or to need room on a full disk.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto unwritable = [&](std::string_view why) {
        return std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), why));
    };

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw unwritable(error.message());
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw unwritable(std::strerror(errno));
    }
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw unwritable(std::strerror(errno));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("The game is already running with the data folder {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(_descriptor);
}

} // namespace engine

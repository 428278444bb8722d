#include "engine/storage/DataFolderLock.h"

#include "engine/scene/Log.h"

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
    // A read-only disk still lets the player play what is kept on it, as a full one does.
    const auto unwritable = [&](std::string_view why) {
        Log::Error("Cannot write to the data folder {}: {}. Nothing will be saved", folder.string(), why);
    };

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        // There is nothing to read, and nobody else can write there either.
        unwritable(error.message());
        return;
    }
    if (error) {
        throw std::runtime_error(fmt::format("Cannot make the data folder {}: {}", folder.string(), error.message()));
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        unwritable(std::strerror(errno));
    }
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw std::runtime_error(
            fmt::format("Cannot read the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(fmt::format("The game is already running with the data folder {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

} // namespace engine

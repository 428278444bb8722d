/*
 * Reads, replaces, deletes and sets aside small files on a POSIX system, and finds the folder of
 * shipped assets. `WriteFile` works through `Descriptor`, which turns failed system calls into
 * exceptions, so that one handler can clean up whichever step failed. `ReadFile` leaves its errors
 * to the caller, while the functions that change the disk log theirs or answer them in words.
 */
#include "engine/storage/Files.h"

#include "engine/scene/Log.h"

#include <SDL_filesystem.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// In bytes: 8 << 20 is 8,388,608, and a file of exactly that size is still read.
constexpr std::uintmax_t LARGEST_FILE = 8 << 20;

/// An open file or folder whose every failure throws.
class Descriptor {
public:
    // When `open` fails, `Checked` throws before the object exists, so the destructor never closes
    // a negative number.
    Descriptor(const fs::path& path, int flags) : _number(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_number); }

    void Write(std::string_view bytes) {
        // `write` may take less than it is offered: if 4,096 of 10,000 bytes go out, the next
        // round offers the other 5,904. A call that a signal interrupted is repeated; other
        // failures throw.
        while (!bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written >= 0 || errno != EINTR) {
                bytes.remove_prefix(Checked(written));
            }
        }
    }
    void Sync() { Checked(fsync(_number)); }

private:
    template <class Result>
    static Result Checked(Result result) {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        return result;
    }

    int _number;
};

fs::path FindAssetFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const fs::path executableFolder = base ? base.get() : ".";
    const fs::path beside = executableFolder / "assets";
    std::error_code ignored;
    return fs::is_directory(beside, ignored) ? beside : executableFolder / "../share/lan-lounge";
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

} // namespace

fs::path AssetPath(std::string_view name) {
    static const fs::path folder = FindAssetFolder();
    return folder / name;
}

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    // This also fails for a missing file. `std::system_error` is a `std::runtime_error`, so
    // callers need to catch only the latter.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        throw std::system_error(error);
    }
    if (size > LARGEST_FILE) {
        throw std::runtime_error("The file is too large");
    }
    std::string contents(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(size))) {
        throw std::runtime_error("The file cannot be read");
    }
    return contents;
}

bool WriteFile(const fs::path& path, std::string_view contents, std::string_view failure) {
    // Beside the target, so that the rename stays within one file system and swaps the files in a
    // single step.
    const fs::path temporary = WithSuffix(path, ".tmp");
    try {
        const fs::path folder = fs::absolute(path).parent_path();
        fs::create_directories(folder);
        Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(contents);
        // The contents must reach the disk before the rename does, or a power cut could leave the
        // new name on a half-written file.
        file.Sync();
        // A file cannot be renamed over a folder, so the folder has to move away first.
        if (fs::is_directory(path)) {
            Log::Warning("A folder is where {} belongs. {}", path.filename().string(), SetAsideDamaged(path));
        }
        fs::rename(temporary, path);
        // The rename is a change to the folder, which needs a sync of its own to outlast a power
        // cut.
        Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
        return true;
    } catch (const std::system_error& error) {
        unlink(temporary.c_str());
        Log::Error("{}{}: {}", failure, path.string(), error.code().message());
        return false;
    }
}

bool RemoveFile(const fs::path& path) {
    std::error_code error;
    // A file that is not there counts as no error, so the answer is then true.
    fs::remove(path, error);
    if (error) {
        Log::Error("Cannot delete {}: {}", path.string(), error.message());
    }
    return !error;
}

std::string SetAsideDamaged(const fs::path& path) {
    std::error_code error;
    fs::path aside = WithSuffix(path, ".damaged");
    // If `exists` itself fails it answers false, which ends the search and leaves it to the rename
    // to report the trouble.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = WithSuffix(path, fmt::format(".damaged.{}", number));
    }
    fs::rename(path, aside, error);
    return error ? fmt::format("It cannot be set aside: {}", error.message())
                 : fmt::format("It is kept as {}", aside.filename().string());
}

void WarnOfSkippedEntries(const fs::path& path, std::ptrdiff_t count, std::string_view one, std::string_view many) {
    if (count == 1) {
        Log::Warning("{}: skipped {}", path.filename().string(), one);
    } else if (count > 1) {
        Log::Warning("{}: skipped {} {}", path.filename().string(), count, many);
    }
}

} // namespace engine

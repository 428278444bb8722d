#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Where a file that ships with the game is: in `assets` beside the executable, or in `../share/lan-lounge`.
std::filesystem::path AssetPath(std::string_view name);

/// The whole of a file. Throws `std::runtime_error` when it is missing, is no plain file or is unreasonably large.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file so that, whenever the process or the power fails, it is the old one or the new one, whole. Makes
/// its folder if need be. A failure keeps the old file and is logged as an error that begins with `failure`.
bool WriteFile(const std::filesystem::path& path, std::string_view contents,
               std::string_view failure = "Cannot save: ");

/// Deletes a file if it is there. A failure is logged as an error.
bool RemoveFile(const std::filesystem::path& path);

/// Renames what cannot be read to `NAME.damaged`, or to `NAME.damaged.2` and so on when that is taken. Answers what
/// became of it, as a sentence to end the caller's line in the log.
std::string SetAsideDamaged(const std::filesystem::path& path);

/// One warning for the file, however many of its entries were skipped: "NAME: skipped " and then `one`, or the count
/// and `many`. Nothing when none was.
void WarnOfSkippedEntries(const std::filesystem::path& path, std::ptrdiff_t count, std::string_view one,
                          std::string_view many);

} // namespace engine

#pragma once

#include <filesystem>

namespace playtest {

/// Writes the save files of a club that is doing well: the tutorial behind it, eight working tables of every quality,
/// and stocked shelves.
void SaveThrivingClub(const std::filesystem::path& dataFolder);

} // namespace playtest

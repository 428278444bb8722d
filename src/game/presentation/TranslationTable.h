#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace game {

/// Each key's translations, in the order of the language ids.
using TranslationTable = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Reads a localization file. A fault is logged as one error, and the entries before it are kept.
TranslationTable LoadLocalization(const std::filesystem::path& file);

} // namespace game

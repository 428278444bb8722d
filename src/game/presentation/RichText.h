#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The text inside the tags that make a label draw it in a named colour.
std::string Colored(std::string_view colorName, std::string_view text);

/// The characters of UTF-8 text, each with all its bytes.
std::vector<std::string> SplitCharacters(std::string_view text);

} // namespace game

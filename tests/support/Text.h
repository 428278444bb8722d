#pragma once

#include <cstddef>
#include <string_view>

namespace support {

/// How often `part` stands in `text`, not overlapping.
inline std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

} // namespace support

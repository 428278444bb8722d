/*
 * Splits the text at its first x and holds both halves to the same check, so that every malformed
 * size gives the same message.
 */
#include "engine/device/ScreenSize.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace engine {

glm::ivec2 ParseScreenSize(std::string_view text) {
    constexpr int SMALLEST = 160;
    constexpr int LARGEST = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* end = std::from_chars(digits.begin(), digits.end(), pixels).ptr;
        // In "1280x720x2" the second side stops at its x and fails. A number too large for an int
        // leaves 0, which is below the range.
        if (end != digits.end() || pixels < SMALLEST || pixels > LARGEST) {
            throw std::runtime_error(fmt::format("\"{}\" is not a size such as 1280x720, with sides from {} to {}.",
                                                 text, SMALLEST, LARGEST));
        }
        return pixels;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

} // namespace engine

/*
 * Builds colour tags around text and cuts UTF-8 into characters.
 */
#include "game/presentation/RichText.h"

#include <fmt/core.h>

namespace game {

std::string Colored(std::string_view colorName, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colorName, text);
}

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Continuation bytes have 10 as their top bits: in C3 A9, A9 joins C3. A leading one
        // starts its own string, as there is nothing to join.
        const bool continuesCharacter = (byte & 0xC0) == 0x80 && !characters.empty();
        if (!continuesCharacter) {
            characters.emplace_back();
        }
        characters.back() += byte;
    }
    return characters;
}

} // namespace game

/*
 * Splits markup into plain bytes and a colour for each, in a single pass from the front:
 * "<color=red>a</color>b" gives "ab" with red, then no colour.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct ColorTag {
    std::string_view tag;
    Color color;
};

constexpr std::string_view CLOSING_TAG = "</color>";
/// Softer than the pure colours of the same names, which glare or drown on a dark panel.
constexpr std::array COLOR_TAGS{
    ColorTag{"<color=green>", Color::Hex(0x62E896)},
    ColorTag{"<color=yellow>", Color::Hex(0xFFDD55)},
    ColorTag{"<color=red>", Color::Hex(0xFF6B7A)},
    ColorTag{"<color=white>", colors::WHITE},
};

} // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    // A stack of open tags, whose bottom entry stands for text outside any tag.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!markup.empty()) {
        const auto opening =
            std::ranges::find_if(COLOR_TAGS, [&](const ColorTag& known) { return markup.starts_with(known.tag); });
        if (opening != COLOR_TAGS.end()) {
            open.emplace_back(opening->color);
            markup.remove_prefix(opening->tag.size());
        } else if (markup.starts_with(CLOSING_TAG)) {
            // Never drops the bottom entry, so a stray closing tag is swallowed without effect and
            // `back()` stays valid.
            open.resize(std::max<std::size_t>(open.size() - 1, 1));
            markup.remove_prefix(CLOSING_TAG.size());
        } else {
            text.plain += markup.front();
            // Goes byte by byte, so all bytes of a multi-byte character get the same colour.
            text.colors.push_back(open.back());
            markup.remove_prefix(1);
        }
    }
    return text;
}

} // namespace engine

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlacedGlyph {
    unsigned glyph;
    /// On the baseline, from the bottom left corner of the room.
    Vec2 position;
    /// From a colour tag; none takes the label's colour.
    std::optional<Color> color;
};

/// A text set in a given room.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The text without its tags.
    std::string plainText;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    Vec2 extent{0};
    /// False when it runs over even at its smallest.
    bool fits = true;
};

/// Breaks lines at "\n" and between words, and shrinks the text as far as the style allows until it fits.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 room);

} // namespace engine

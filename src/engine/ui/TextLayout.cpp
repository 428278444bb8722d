/*
 * Turns tagged markup into placed glyphs for a room of a given size. The text is parsed and shaped
 * once, with advances in ems, so a try at a smaller size only breaks the lines again and scales
 * the result. The lines of the last size tried are then placed from the top down, with y growing
 * upwards.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.21f;
// From the top of a line down to its baseline, in ems.
constexpr float ASCENT = 0.97f;
/// The air above and below a line, which may stick out of the room.
constexpr float LEADING = 0.22f;

constexpr float SHRINK_STEP = 0.95f;
/// Canvas units; a room made from a text's own extent must not lose to rounding.
constexpr float FIT_SLACK = 0.01f;

/// The glyphs from `begin` up to `end`.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width; ///< ems, without the spaces at its end
};

// Works in ems, `maxWidth` included, so the caller divides the room's width by the font size.
// There is at least one line, even for an empty text.
std::vector<Line> BreakLines(const std::vector<ShapedGlyph>& glyphs, std::string_view text, float maxWidth) {
    const auto letter = [&](std::size_t index) { return text[glyphs[index].byte]; };
    const auto isBlank = [&](std::size_t index) { return letter(index) == ' ' || letter(index) == '\n'; };

    std::vector<Line> lines{{0, 0, 0}};
    float pen = 0;
    for (std::size_t index = 0; index < glyphs.size();) {
        if (letter(index) == '\n') {
            ++index;
            // The new line starts after the "\n", which belongs to no line.
            lines.push_back({index, index, 0});
            pen = 0;
        } else if (letter(index) == ' ') {
            pen += glyphs[index++].advance;
        } else {
            const std::size_t word = index;
            float width = 0;
            while (index < glyphs.size() && !isBlank(index)) {
                width += glyphs[index++].advance;
            }
            // A word wider than the whole line is not broken: while the line has no word yet, the
            // word stays on it and runs over.
            if (pen + width > maxWidth && lines.back().width > 0) {
                lines.push_back({word, word, 0});
                pen = 0;
            }
            pen += width;
            // Spaces move the pen, but reach the line's end and width only once a word follows
            // them.
            lines.back().end = index;
            lines.back().width = pen;
        }
    }
    return lines;
}

/// The share of the spare room that lies before the text. Both alignments count start, middle, end.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Left or Top gives 0, Centre or Middle 0.5, Right or Bottom 1, so the order of the
    // enumerators matters.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 room) {
    const RichText text = RichText::Parse(markup);
    const std::vector<ShapedGlyph> glyphs = Font::Text(style.weight).Shape(text.plain);

    TextLayout layout;
    layout.plainText = text.plain;
    std::vector<Line> lines;
    const float smallest = style.size * style.smallestScale;
    // With size 36 and scale 0.5 this tries 36, 34.2, 32.49 and so on, and ends at exactly 18.
    for (float size = style.size;; size = std::max(size * SHRINK_STEP, smallest)) {
        lines = BreakLines(glyphs, text.plain, style.wraps ? (room.x + FIT_SLACK) / size : INFINITY);
        layout.fontSize = size;
        layout.lineCount = static_cast<int>(lines.size());
        layout.extent = Vec2(std::ranges::max(lines, {}, &Line::width).width, LINE_HEIGHT * float(lines.size())) * size;
        layout.fits = layout.extent.x <= room.x + FIT_SLACK && layout.extent.y - LEADING * size <= room.y;
        // The floor of 1 ends the loop even when the style's smallest scale is 0.
        if (layout.fits || size <= std::max(smallest, 1.0f)) {
            break;
        }
    }

    const float size = layout.fontSize;
    // One line of size 36 in the middle of a room 100 high: the extent is 43.56, half the spare
    // room 28.22 and the ascent 34.92, so the baseline lies at 36.86.
    float baseline = room.y - (room.y - layout.extent.y) * ShareBefore(style.vertical) - ASCENT * size;
    for (const Line& line : lines) {
        float pen = (room.x - line.width * size) * ShareBefore(style.horizontal);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const ShapedGlyph& shaped = glyphs[index];
            if (text.plain[shaped.byte] != ' ') {
                layout.glyphs.push_back(
                    {shaped.glyph, Vec2(pen, baseline) + shaped.offset * size, text.colors[shaped.byte]});
            }
            pen += shaped.advance * size;
        }
        baseline -= LINE_HEIGHT * size;
    }
    return layout;
}

} // namespace engine

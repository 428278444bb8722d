#pragma once

#include "engine/math/Math.h"
#include "engine/ui/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    unsigned glyph;   ///< 0 for a character that the font lacks
    std::size_t byte; ///< where its characters begin in the text
    float advance;
    Vec2 offset;
};

/// Coverage in rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen to the top left corner, y up.
    glm::ivec2 bearing{0};
    std::vector<std::uint8_t> coverage;
};

/// A typeface from the assets, loaded on first use and kept for the process. One that cannot be read logs an error and
/// has no glyphs.
class Font {
public:
    static Font& Text(FontWeight weight);
    /// Each symbol is one em square, standing on the baseline.
    static Font& Symbols();

    ~Font();

    /// Turns UTF-8 into glyphs, with kerning and ligatures.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    /// `spread` thickens the glyph by that many ems on every side.
    GlyphBitmap Rasterize(unsigned glyph, int pixelsPerEm, float spread) const;

private:
    struct Face;

    explicit Font(std::string_view fileName);

    std::unique_ptr<Face> _face;
};

} // namespace engine

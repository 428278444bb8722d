/*
 * Rasterizes each combination of font, glyph, size and spread once and keeps it in a shared
 * texture page. Find answers from the map or has Store render into a block that Allocate reserves.
 * Blocks fill rows from left to right, and a new page is begun when the last one is full. Nothing
 * is evicted, so the page pointers in returned glyphs hold as long as the atlas.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/ui/Font.h"

namespace engine {

namespace {

constexpr int PAGE_SIZE = 1024;
/// Empty pixels that belong to each glyph, so that its edge can fade out and its neighbours stay out of it.
constexpr int PADDING = 4;

} // namespace

const AtlasGlyph& GlyphAtlas::Find(const Font& font, unsigned glyph, int pixelsPerEm, float spread) {
    // Glyphs without ink are stored too, so a space is not rasterized again. References into a
    // std::map stay valid as others are added.
    const auto [entry, isNew] = _glyphs.try_emplace({glyph, pixelsPerEm, spread, &font});
    if (isNew) {
        entry->second = Store(font.Rasterize(glyph, pixelsPerEm, spread), pixelsPerEm);
    }
    return entry->second;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixelsPerEm) {
    if (bitmap.coverage.empty()) {
        return {};
    }
    std::vector<Pixel> pixels;
    pixels.reserve(bitmap.coverage.size());
    for (const std::uint8_t coverage : bitmap.coverage) {
        pixels.push_back({255, 255, 255, coverage});
    }
    // Allocate may add a page, so the last page must be looked up after it. A 20x30 glyph reserves
    // 28x38 pixels and is written 4 pixels in from the corner.
    const glm::ivec2 corner = Allocate(bitmap.size + 2 * PADDING) + PADDING;
    _pages.back()->Write(corner, bitmap.size, pixels);

    // The quad takes in half the padding on each side, which leaves the other half as a gap to the
    // neighbour's quad. Area and texture coordinates must grow alike, or the glyph would be
    // stretched.
    constexpr float FRINGE = PADDING / 2.0f;
    const Area ink = Area{Vec2(bitmap.bearing.x, bitmap.bearing.y - bitmap.size.y),
                          Vec2(bitmap.bearing.x + bitmap.size.x, bitmap.bearing.y)}
                         .Grown(FRINGE);
    return {_pages.back().get(),
            {ink.min / float(pixelsPerEm), ink.max / float(pixelsPerEm)},
            (Vec2(corner) - FRINGE) / float(PAGE_SIZE),
            (Vec2(corner + bitmap.size) + FRINGE) / float(PAGE_SIZE)};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    if (_cursor.x + size.x > PAGE_SIZE) {
        // The next row starts below the tallest block of this one.
        _cursor = {0, _cursor.y + _rowHeight};
        _rowHeight = 0;
    }
    if (_pages.empty() || _cursor.y + size.y > PAGE_SIZE) {
        _pages.push_back(Texture::Blank(glm::ivec2(PAGE_SIZE), colors::WHITE.WithAlpha(0), _sampling));
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return corner;
}

} // namespace engine

#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Area.h"

#include <map>

namespace engine {

class Font;
struct GlyphBitmap;

struct AtlasGlyph {
    /// None for a glyph with no ink.
    const Texture* page = nullptr;
    /// In ems from the pen.
    Area area;
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
};

/// Textures that glyphs are drawn into as they are first needed, in rows.
class GlyphAtlas {
public:
    static constexpr int LARGEST_EM = 256; ///< pixels

    explicit GlyphAtlas(Texture::Sampling sampling) : _sampling(sampling) {}

    /// See `Font::Rasterize`.
    const AtlasGlyph& Find(const Font& font, unsigned glyph, int pixelsPerEm, float spread);

private:
    AtlasGlyph Store(const GlyphBitmap& bitmap, int pixelsPerEm);
    /// The top left corner of a free block on the last page.
    glm::ivec2 Allocate(glm::ivec2 size);

    Texture::Sampling _sampling;
    std::map<std::tuple<unsigned, int, float, const Font*>, AtlasGlyph> _glyphs;
    std::vector<TexturePtr> _pages;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

} // namespace engine

/*
 * Appends quads to a list that the caller owns, for both plain shapes and glyphs. Symbols and
 * texts first settle on a font, a drawn size and an atlas resolution, then look each glyph up in
 * an atlas and pass it on as a textured shape. Everything ends in Shape, which stamps the current
 * appearance on the quad, so the appearance has to be set before the painting it is meant for.
 */
#include "engine/ui/Painter.h"

#include "engine/scene/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// What a metre covers of the screen from as near as texts are read.
constexpr float WORLD_PIXELS_PER_METRE = 700;
constexpr int SMALLEST_WORLD_EM = 48;
constexpr int LARGEST_WORLD_EM = 128;
/// Up to this many pixels to the em, glyphs are drawn twice as large as they show: filtering them down then gives clean
/// edges at any position, and some reserve for a text that swells.
constexpr float LARGEST_OVERSAMPLED_EM = 96;
constexpr float SIZES_PER_OCTAVE = 4;

// In ems.
constexpr float SHADOW_SPREAD = 0.055f;
constexpr Vec2 SHADOW_OFFSET{0, -0.035f};
constexpr Color SHADOW_COLOR = Color::Hex(0x0A0820, 0.85f);

constexpr float DIMMED_GREYNESS = 0.35f;
constexpr float DIMMED_BRIGHTNESS = 0.6f;

// Each atlas is built on first use and then shared by all painters of its kind. They are separate
// because they sample differently: text in the world is seen from changing distances.
GlyphAtlas& Atlas(bool inWorld) {
    static GlyphAtlas screen(Texture::Sampling::Smooth);
    static GlyphAtlas world(Texture::Sampling::Mipmapped);
    return inWorld ? world : screen;
}

/// 0 for a name that the icon font lacks.
unsigned SymbolNamed(std::string_view name) {
    // Failures are remembered too, as 0, so a wrong name is shaped and logged only once however
    // often it is painted.
    static std::map<std::string, unsigned, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end()) {
        const std::vector<ShapedGlyph> glyphs = Font::Symbols().Shape(name);
        if (glyphs.size() != 1) {
            Log::Error("The icon font has no symbol \"{}\"", name);
        }
        found = known.emplace(name, glyphs.size() == 1 ? glyphs.front().glyph : 0).first;
    }
    return found->second;
}

} // namespace

Painter Painter::InWorld(std::vector<CanvasQuad>& quads, float metresPerUnit) {
    // Turns the scale into pixels per unit, as on the screen: at 0.01 metres a unit, 7 pixels.
    return {quads, true, metresPerUnit * WORLD_PIXELS_PER_METRE};
}

void Painter::Shape(const Area& area, CanvasQuad quad) {
    if (area.IsEmpty() || quad.topColor.a <= 0 || quad.radialFill <= 0) {
        return;
    }
    // Corners stay in the graphic's own space; the transform travels with the quad.
    quad.min = area.min;
    quad.max = area.max;
    quad.transform = _appearance.transform;
    quad.topColor = Shown(quad.topColor);
    quad.bottomColor = Shown(quad.bottomColor);
    quad.clipMin = _appearance.clip.min;
    quad.clipMax = _appearance.clip.max;
    _quads.push_back(quad);
}

void Painter::Symbol(std::string_view name, const Area& square, Color color, bool shadow) {
    const unsigned glyph = SymbolNamed(name);
    if (glyph == 0) {
        return;
    }
    if (shadow) {
        GlyphShadow(TypeOf(Font::Symbols(), square.Size().y, SHADOW_SPREAD), glyph, square.min, color);
    }
    Glyph(TypeOf(Font::Symbols(), square.Size().y), glyph, square.min, color);
}

void Painter::Text(const TextLayout& layout, const TextStyle& style, Vec2 corner, Color color) {
    const Font& font = Font::Text(style.weight);
    if (style.shadow) {
        const Type thick = TypeOf(font, layout.fontSize, SHADOW_SPREAD);
        // A pass of its own, so that all shadows precede all letters in the list and none is laid
        // over a neighbouring letter.
        for (const PlacedGlyph& placed : layout.glyphs) {
            GlyphShadow(thick, placed.glyph, corner + placed.position, color);
        }
    }
    const Type type = TypeOf(font, layout.fontSize);
    for (const PlacedGlyph& placed : layout.glyphs) {
        // A tag changes the hue only. The opacity is that of the whole text, so coloured words
        // fade along with the rest.
        Glyph(type, placed.glyph, corner + placed.position, placed.color.value_or(color).WithAlpha(color.a));
    }
}

Painter::Type Painter::TypeOf(const Font& font, float size, float spread) const {
    // At least one pixel, which also keeps a size of zero out of the logarithm below.
    const float shown = std::max(size * _pixelsPerUnit, 1.0f);
    if (_inWorld) {
        return {font, size, 2 * shown > LARGEST_WORLD_EM ? LARGEST_WORLD_EM : SMALLEST_WORLD_EM, spread};
    }
    // Few sizes, so that resizing the window does not fill the atlas.
    const float wanted = std::max(shown, std::min(2 * shown, LARGEST_OVERSAMPLED_EM));
    // Rounds down to a quarter of an octave. Shown at 30 pixels, a glyph wants 60, which becomes
    // 2^5.75, or 53 once cut to a whole number; wanting 55 gives 53 as well, so both share their
    // atlas entries.
    const float stepped = std::exp2(std::floor(std::log2(wanted) * SIZES_PER_OCTAVE) / SIZES_PER_OCTAVE);
    return {font, size, std::min(static_cast<int>(stepped), GlyphAtlas::LARGEST_EM), spread};
}

void Painter::Glyph(const Type& type, unsigned glyph, Vec2 pen, Color color) {
    const AtlasGlyph& stored = Atlas(_inWorld).Find(type.font, glyph, type.pixelsPerEm, type.spread);
    // Stored areas are in ems, so the quad's size depends on the type's size alone, whatever
    // resolution the atlas holds.
    Shape(Area{stored.area.min * type.size, stored.area.max * type.size}.Moved(pen),
          {.topColor = color,
           .bottomColor = color,
           .texture = stored.page,
           .uvTopLeft = stored.uvTopLeft,
           .uvBottomRight = stored.uvBottomRight});
}

void Painter::GlyphShadow(const Type& type, unsigned glyph, Vec2 pen, Color color) {
    // The shadow fades with its glyph: at half opacity its own 0.85 becomes 0.425.
    Glyph(type, glyph, pen + SHADOW_OFFSET * type.size, SHADOW_COLOR.WithAlpha(SHADOW_COLOR.a * color.a));
}

Color Painter::Shown(Color color) const {
    if (_appearance.dimmed) {
        const float grey = (color.r + color.g + color.b) / 3;
        // Pulls each channel towards their mean before darkening: pure red becomes about (0.77,
        // 0.12, 0.12) at this step. Alpha is left for the line below.
        color = Lerp(color, Color{grey, grey, grey, color.a}, DIMMED_GREYNESS).Shaded(DIMMED_BRIGHTNESS);
    }
    return color.WithAlpha(color.a * _appearance.alpha);
}

} // namespace engine

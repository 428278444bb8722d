/*
 * Shapes text with HarfBuzz and renders single glyphs with FreeType. Both open face 0 of the same
 * file, so the glyph indices that Shape returns can be passed to Rasterize. Shaping works in ems,
 * independent of any pixel size, while the size and thickness are chosen at rasterizing. If
 * loading fails, the face stays null and both methods return empty results.
 */
#include "engine/ui/Font.h"

#include "engine/scene/Log.h"
#include "engine/storage/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>

namespace engine {

namespace {

/// Outline coordinates are 64ths of a pixel.
constexpr float SUBPIXELS = 64;

// A unique_ptr that calls the C library's own release function, which is part of the type and
// takes no space. Null handles are not released.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

} // namespace

// Members are destroyed in reverse order, so the FreeType face is released before its library.
// Declaring them the other way round would release the face after the library had already
// destroyed it.
struct Font::Face {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
};

Font& Font::Text(FontWeight weight) {
    static Font medium("Inter-Medium.otf");
    static Font bold("Inter-Bold.otf");
    return weight == FontWeight::Bold ? bold : medium;
}

Font& Font::Symbols() {
    static Font symbols("MaterialIcons-Regular.ttf");
    return symbols;
}

Font::Font(std::string_view fileName) {
    const std::string path = (AssetPath("fonts") / fileName).string();
    auto face = std::make_unique<Face>();
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    const bool loaded = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), 0, &outlines) == 0;
    // Ownership is taken before the result is checked, so a library that started is released even
    // when the font file cannot be opened.
    face->library.reset(library);
    face->outlines.reset(outlines);
    if (!loaded) {
        Log::Error("Cannot read the font {}", path);
        return;
    }
    // HarfBuzz counts references: the font holds its face and the face holds its blob, so these
    // two local handles may go at the end of the constructor.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    face->shaper.reset(hb_font_create(tables.get()));
    face->unitsPerEm = static_cast<float>(hb_face_get_upem(tables.get()));
    _face = std::move(face);
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
    if (!_face || text.empty()) {
        return {};
    }
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Script and direction are taken from the text itself, and the language from the process
    // locale.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_face->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        // A new HarfBuzz font is scaled to its units per em, so the division gives ems: an advance
        // of 600 at 1000 units becomes 0.6. The cluster is a byte offset because the text was
        // added as UTF-8.
        glyphs.push_back({infos[index].codepoint, infos[index].cluster, float(position.x_advance) / _face->unitsPerEm,
                          Vec2(position.x_offset, position.y_offset) / _face->unitsPerEm});
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(unsigned glyph, int pixelsPerEm, float spread) const {
    FT_Face face = _face ? _face->outlines.get() : nullptr;
    // Embedded bitmaps are refused because the thickening below needs an outline. A width of 0
    // means the same as the height.
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    if (const auto growth = static_cast<FT_Pos>(spread * float(pixelsPerEm) * SUBPIXELS)) {
        // Emboldening extends the outline up and to the right by the full strength, so moving it
        // back by half thickens every side equally. A spread of 0.05 at 40 pixels gives a growth
        // of 128, or 2 pixels a side.
        FT_Outline_Embolden(&slot->outline, 2 * growth);
        FT_Outline_Translate(&slot->outline, -growth, -growth);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    GlyphBitmap bitmap{{slot->bitmap.width, slot->bitmap.rows}, {slot->bitmap_left, slot->bitmap_top}, {}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows are stepped by the pitch, which may be larger than the width, and only the width is
        // copied.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.size.x, std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

} // namespace engine

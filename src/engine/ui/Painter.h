#pragma once

#include "engine/render/CanvasDrawList.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/VisibleGraphics.h"

#include <string_view>

namespace engine {

class Font;
struct TextLayout;

/// Turns shapes and texts into one canvas's quads. Lengths are in the space of the graphic that is being painted.
class Painter {
public:
    static Painter OnScreen(std::vector<CanvasQuad>& quads, float pixelsPerUnit) {
        return {quads, false, pixelsPerUnit};
    }
    static Painter InWorld(std::vector<CanvasQuad>& quads, float metresPerUnit);

    /// Holds for all that is painted from now on.
    void SetAppearance(const Appearance& appearance) { _appearance = appearance; }

    /// Draws `quad` over the area; its own corners, transform and clip are not read.
    void Shape(const Area& area, CanvasQuad quad);
    /// A symbol of the icon font in a square.
    void Symbol(std::string_view name, const Area& square, Color color, bool shadow);
    /// `corner` is the bottom left of the room that the text was laid out in.
    void Text(const TextLayout& layout, const TextStyle& style, Vec2 corner, Color color);

private:
    /// A font at the size it is drawn in.
    struct Type {
        const Font& font;
        float size;
        int pixelsPerEm;
        float spread;
    };

    Painter(std::vector<CanvasQuad>& quads, bool inWorld, float pixelsPerUnit)
        : _quads(quads), _inWorld(inWorld), _pixelsPerUnit(pixelsPerUnit) {}

    Type TypeOf(const Font& font, float size, float spread = 0) const;
    void Glyph(const Type& type, unsigned glyph, Vec2 pen, Color color);
    /// `type` is the thickened one, and `color` that of the glyph itself.
    void GlyphShadow(const Type& type, unsigned glyph, Vec2 pen, Color color);
    Color Shown(Color color) const;

    std::vector<CanvasQuad>& _quads;
    bool _inWorld;
    float _pixelsPerUnit;
    Appearance _appearance;
};

} // namespace engine

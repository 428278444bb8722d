/*
 * Paints a sprite as a symbol, a picture or a plain shape, and a sprite that is none of these
 * draws nothing. Symbols and pictures are fitted into the middle of the area, while a plain shape
 * fills it. The plain shape is built from three quads laid over each other: shadow, body, then
 * border.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

#include <algorithm>

namespace engine {

namespace {

/// The largest box of those proportions in the middle of the area.
Area Fitted(const Area& area, Vec2 proportions) {
    // For a 200x100 area and a 64x64 picture the factors are 3.125 and 1.5625; the smaller one
    // gives 100x100.
    const Vec2 room = area.Size() / proportions;
    return Area::Around(area.Centre(), proportions * std::min(room.x, room.y));
}

} // namespace

void Image::SetFillAmount(float amount) {
    // The clamp would let a non-number through, as its comparisons are all false.
    _fillAmount = std::isnan(amount) ? 1 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::Paint(Painter& painter, const Area& area) const {
    const Color color = ShownColor();
    if (!_sprite.SymbolName().empty()) {
        painter.Symbol(_sprite.SymbolName(), Fitted(area, Vec2(1)), color, _style.shadowColor.a > 0);
        return;
    }
    const auto flat = [&](Color tint) {
        const Color faded = tint.WithAlpha(tint.a * color.a);
        return CanvasQuad{
            .topColor = faded, .bottomColor = faded, .cornerRadius = _style.cornerRadius, .radialFill = _fillAmount};
    };
    // The helper multiplies by the image's alpha, so the colour goes in opaque; otherwise an alpha
    // of 0.5 would count twice and give 0.25.
    CanvasQuad body = flat(color.WithAlpha(1));
    if (_sprite.Picture()) {
        body.texture = _sprite.Picture().get();
        painter.Shape(Fitted(area, body.texture->Size()), body);
    } else if (_sprite.IsPlain()) {
        CanvasQuad shadow = flat(_style.shadowColor);
        shadow.softness = _style.shadowBlur;
        if (color.a >= 1) {
            // The body hides the rest, and software rendering pays for every pixel.
            shadow.borderWidth = 2 * _style.shadowBlur + glm::length(_style.shadowOffset);
        }
        painter.Shape(area.Moved(_style.shadowOffset), shadow);

        body.bottomColor = color.Shaded(_style.bottomShade);
        body.borderWidth = _style.ringWidth;
        painter.Shape(area, body);

        // A width of 0 means a filled shape, so without a border the colour must be clear or it
        // would cover the body.
        CanvasQuad border = flat(_style.borderWidth > 0 ? _style.borderColor : colors::CLEAR);
        border.borderWidth = _style.borderWidth;
        painter.Shape(area, border);
    }
}

} // namespace engine

/*
 * Passes the canvas scale to a callback in the constructor and again when it differs from the last
 * one passed, so whatever the callback uses must exist beforehand.
 */
#include "content/screens/ScreenScaled.h"

#include "engine/ui/Canvas.h"

namespace content {

ScreenScaled::ScreenScaled(std::function<void(float)> apply)
    : _apply(std::move(apply)), _pixelsPerUnit(engine::Canvas::PixelsPerUnit()) {
    _apply(_pixelsPerUnit);
}

void ScreenScaled::Update() {
    if (const float pixels = engine::Canvas::PixelsPerUnit(); pixels != _pixelsPerUnit) {
        _pixelsPerUnit = pixels;
        _apply(pixels);
    }
}

} // namespace content

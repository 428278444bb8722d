#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string>

namespace engine {

class Scene;

/// A line of text over everything else, for developer read-outs. It needs no canvas, and is measured in pixels.
struct ImmediateLabel {
    std::string text;
    /// The upper left corner of its rectangle, from the top left of the screen.
    Vec2 position{0};
    /// The text starts in the rectangle's upper left corner and may run over it.
    Vec2 size{0};
    int fontSize = 16;
    Color color = colors::WHITE;
};

/// Shows the label in this frame only, so call it from `Update`.
void DrawImmediateLabel(Scene& scene, ImmediateLabel label);

} // namespace engine

#pragma once

#include "engine/ui/Area.h"

#include <functional>

namespace engine {

class Canvas;
class Graphic;

/// How a graphic is shown, given all that lies above it.
struct Appearance {
    /// From its own space to screen pixels, or to the space of its canvas in the world.
    glm::mat3x2 transform{1};
    /// In the space that the transform leads to.
    Area clip{Vec2(-1e9f), Vec2(1e9f)};
    float alpha = 1;
    /// On a button that is not interactable.
    bool dimmed = false;
};

using GraphicVisitor = std::function<void(const Graphic& graphic, const Area& area, const Appearance& appearance)>;

/// Visits what shows on a canvas, from back to front. It does not enter what is inactive, faded out or scaled away.
void VisitVisibleGraphics(const Canvas& canvas, const GraphicVisitor& visit);

} // namespace engine

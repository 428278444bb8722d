#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/System.h"

#include <functional>
#include <vector>

namespace engine {

/// A rectangle of a canvas: a panel, a picture, a glyph or a shadow. Lengths are in the rectangle's own space, y up.
struct CanvasQuad {
    Vec2 min{0};
    Vec2 max{0};
    /// From the rectangle's space to the canvas's: the columns are its x axis, its y axis and its origin.
    glm::mat3x2 transform{1};

    /// At the top and at the bottom; the same but for a gradient.
    Color topColor = colors::WHITE;
    Color bottomColor = colors::WHITE;

    /// Multiplies the colour; a glyph atlas is white with the coverage in its alpha. It must outlive the list.
    const Texture* texture = nullptr;
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{1};

    float cornerRadius = 0; ///< held to half the shorter side
    float borderWidth = 0;  ///< above 0, only a band this wide inside the edge is drawn
    float softness = 0;     ///< the edge fades over this far to either side of it, as a shadow's does
    float radialFill = 1;   ///< the share that is drawn, clockwise from the top

    /// Nothing is drawn outside this box, in the canvas's space. It does not cut a quad that is turned.
    Vec2 clipMin{-1e9f};
    Vec2 clipMax{1e9f};
};

/// A canvas that stands in the world, unlit, seen from both sides and hidden by what is in front of it.
struct WorldCanvas {
    Mat4 toWorld{1};
    std::vector<CanvasQuad> quads;
};

/// All that the canvases show in one frame. Quads are listed from back to front.
struct CanvasDrawList {
    std::vector<WorldCanvas> world;
    /// Its space is screen pixels from the bottom left.
    std::vector<CanvasQuad> screen;
};

/// Joins the UI to the renderer, which knows no widget. The UI sets `fill` on `scene.GetSystem<CanvasSource>()`, and
/// the renderer calls it for each frame that it draws.
struct CanvasSource : System {
    std::function<void(CanvasDrawList&)> fill;
};

} // namespace engine

/*
 * Empties the vectors in place, so their capacity serves the next frame, and resets canvases and
 * outlines by assignment.
 */
#include "engine/render/draw/Frame.h"

namespace engine {

void Frame::Clear() {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(vertices, indices, scenery, sky, stillSolids, still.renderers, solids, outlinedSolids, shadowSprites,
          translucent, airSprites, outlineMask, onHand);
    worldCanvases = gizmos = {};
    outlines = {};
}

} // namespace engine

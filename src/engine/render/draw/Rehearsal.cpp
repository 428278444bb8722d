/*
 * Builds a frame out of one vertex and three indices that all name it, so its own batches draw
 * triangles without area, while the canvases and outlines get clear quads and a clear stroke.
 */
#include "engine/render/draw/Rehearsal.h"

#include <vector>

namespace engine {

Rehearsal::Rehearsal() : _frame{.vertices = {DrawVertex{}}, .indices = {0, 0, 0}} {
    const Batch speck{.count = 3};
    _frame.shadowSprites = _frame.outlineMask = _frame.solids = {speck};
    _frame.solids.emplace_back(speck).style.blended = true;
    for (const TexturePtr& screen : {_lightmapOrVideo, _still}) {
        _frame.solids.emplace_back(speck).style.emissionMap = screen.get();
    }
    for (const bool hazy : {false, true}) {
        _frame.solids.emplace_back(Batch{.count = 3, .hazy = hazy}).style.lightmap = _lightmapOrVideo.get();
    }

    // Copied once the list is complete, so that the outlined solids repeat all six of its batches.
    _frame.outlinedSolids = _frame.solids;

    const CanvasQuad plain{.max = Vec2(1), .topColor = colors::CLEAR, .bottomColor = colors::CLEAR};
    CanvasQuad round = plain;
    round.cornerRadius = 1;
    std::vector<CanvasQuad> quads{plain, round};
    quads.emplace_back(plain).texture = _picture.get();
    const Vec3 line[] = {Vec3(0), Vec3(1, 0, 0)};
    _frame.outlines.Add(line, Vec2(1), colors::CLEAR, 1);
    _frame.worldCanvases.Add(quads, Mat4(1));
    // Added after the world's canvases took their quads, so only the gizmos use this texture.
    quads.emplace_back(plain).texture = _glyphs.get();
    _frame.gizmos.Add(quads, Mat4(1)); // Drawn as the screen's canvases are.
}

} // namespace engine

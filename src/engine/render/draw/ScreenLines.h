#pragma once

#include "engine/render/draw/CanvasMesh.h"
#include "engine/render/draw/Polylines.h"

namespace engine {

class MeshShape;
class View;

struct Stroke {
    Color color;
    float width; ///< pixels
    /// Has the depth of the nearest thing there can be, instead of its own.
    bool inFront = false;
};

/// Adds a line between two points of the world as a smooth stroke on the screen.
void AddScreenLine(CanvasMesh& lines, const View& view, Vec3 from, Vec3 to, const Stroke& stroke);

/// Adds a stroke along every edge at which a mesh turns away from the eye.
void AddSilhouette(Polylines& lines, const View& view, const MeshShape& shape, const Mat4& toWorld, Color color);

} // namespace engine

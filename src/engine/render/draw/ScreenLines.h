#pragma once

#include "engine/render/CanvasDrawList.h"

namespace engine {

class MeshShape;
struct View;

/// Adds a line between two points of the world as a smooth stroke on the screen, `width` pixels wide.
void AddScreenLine(std::vector<CanvasQuad>& lines, const View& view, Vec3 from, Vec3 to, float width, Color color);

/// Adds a stroke along every edge at which a mesh turns away from the eye.
void AddSilhouette(std::vector<CanvasQuad>& lines, const View& view, const MeshShape& shape, const Mat4& toWorld,
                   Color color);

} // namespace engine

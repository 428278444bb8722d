#include "engine/render/draw/ScreenLines.h"

#include "engine/render/draw/MeshShape.h"
#include "engine/render/draw/View.h"

namespace engine {
namespace {

/// As a share of the screen's height. Half of the stroke is hidden by the thing that it surrounds.
constexpr float SILHOUETTE_WIDTH = 0.0075f;
/// The share of the way to the eye by which a line is lifted, clear of the floor or wall that it lies on.
constexpr float LIFT = 0.04f;

/// Cuts a line in clip space down to what is ahead and near the screen; false when nothing is left.
bool Clip(Vec4& from, Vec4& to) {
    constexpr float MARGIN = 1.05f;
    for (const Vec4 plane : {Vec4(0, 0, 1, 1), Vec4(1, 0, 0, MARGIN), Vec4(-1, 0, 0, MARGIN), Vec4(0, 1, 0, MARGIN),
                             Vec4(0, -1, 0, MARGIN)}) {
        const float fromSide = glm::dot(plane, from);
        const float toSide = glm::dot(plane, to);
        if (fromSide < 0 && toSide < 0) {
            return false;
        }
        if (fromSide < 0 || toSide < 0) {
            (fromSide < 0 ? from : to) = glm::mix(from, to, fromSide / (fromSide - toSide));
        }
    }
    return true;
}

} // namespace

void AddScreenLine(CanvasMesh& lines, const View& view, Vec3 from, Vec3 to, const Stroke& stroke) {
    const auto project = [&](Vec3 point) { return view.viewProjection * Vec4(glm::mix(point, view.eye, LIFT), 1); };
    Vec4 start = project(from);
    Vec4 end = project(to);
    if (!Clip(start, end)) {
        return;
    }
    start /= start.w;
    end /= end.w;
    if (stroke.inFront) {
        start.z = end.z = -0.99f;
    }
    const Vec2 halfScreen = view.screenSize / 2.0f;
    const Vec2 pixels = Vec2(end - start) * halfScreen;
    const float length = glm::length(pixels);
    if (!(length > 0.8f)) {
        return;
    }
    // The stroke is a canvas of its own, which lies along the line and is measured in pixels.
    const Vec2 across = Vec2(-pixels.y, pixels.x) / length / halfScreen;
    const CanvasQuad quad{.min = Vec2(-stroke.width / 2),
                          .max = Vec2(length, 0) + stroke.width / 2,
                          .topColor = stroke.color,
                          .bottomColor = stroke.color,
                          .cornerRadius = stroke.width / 2};
    lines.Add({&quad, 1}, Mat4((end - start) / length, Vec4(across, 0, 0), Vec4(0), start));
}

void AddSilhouette(CanvasMesh& lines, const View& view, const MeshShape& shape, const Mat4& toWorld, Color color) {
    const Stroke stroke{color, view.screenSize.y * SILHOUETTE_WIDTH, color == colors::RED};
    const Vec4 eye = glm::inverse(toWorld) * Vec4(view.eye, 1);
    for (const MeshShape::Edge& edge : shape.Creases()) {
        if ((glm::dot(edge.planes[0], eye) > 0) != (glm::dot(edge.planes[1], eye) > 0)) {
            AddScreenLine(lines, view, toWorld * Vec4(edge.from, 1), toWorld * Vec4(edge.to, 1), stroke);
        }
    }
}

} // namespace engine

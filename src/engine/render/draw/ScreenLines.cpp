#include "engine/render/draw/ScreenLines.h"

#include "engine/render/draw/MeshShape.h"
#include "engine/render/draw/View.h"

namespace engine {
namespace {

/// As a share of the screen's height. Half of the stroke is hidden by the thing that it surrounds.
constexpr float SILHOUETTE_WIDTH = 0.0075f;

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

void AddScreenLine(std::vector<CanvasQuad>& lines, const View& view, Vec3 from, Vec3 to, float width, Color color) {
    Vec4 start = view.viewProjection * Vec4(from, 1);
    Vec4 end = view.viewProjection * Vec4(to, 1);
    if (!Clip(start, end)) {
        return;
    }
    const auto pixel = [&](Vec4 point) { return (Vec2(point) / point.w + 1.0f) * view.screenSize / 2.0f; };
    const float length = glm::distance(pixel(start), pixel(end));
    if (!(length > 0.6f)) {
        return;
    }
    const Vec2 along = (pixel(end) - pixel(start)) / length;
    lines.push_back({.min = Vec2(-width / 2),
                     .max = Vec2(length, 0) + width / 2,
                     .transform = {along, Vec2(-along.y, along.x), pixel(start)},
                     .topColor = color,
                     .bottomColor = color,
                     .cornerRadius = width / 2});
}

void AddSilhouette(std::vector<CanvasQuad>& lines, const View& view, const MeshShape& shape, const Mat4& toWorld,
                   Color color) {
    const Vec4 eye = glm::inverse(toWorld) * Vec4(view.eye, 1);
    for (const MeshShape::Edge& edge : shape.Creases()) {
        if ((glm::dot(edge.planes[0], eye) > 0) != (glm::dot(edge.planes[1], eye) > 0)) {
            AddScreenLine(lines, view, toWorld * Vec4(edge.from, 1), toWorld * Vec4(edge.to, 1),
                          view.screenSize.y * SILHOUETTE_WIDTH, color);
        }
    }
}

} // namespace engine

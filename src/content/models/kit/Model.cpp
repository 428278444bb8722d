/*
 * Collects shapes and flattens them into one mesh in the order they were added. Adding a model
 * copies its joined geometry at that moment, so later changes to it do not carry over. Vertices
 * are welded only in Build, once everything is in place.
 */
#include "content/models/kit/Model.h"

#include "content/models/kit/Faces.h"

#include <cmath>

namespace content {

Shape& Model::Add(const Model& model) {
    return _shapes.emplace_back(model.Joined());
}

Shape& Model::Add(const MeshPtr& mesh) {
    return _shapes.emplace_back(*mesh);
}

MeshPtr Model::Build() const {
    return std::make_shared<const engine::Mesh>(Welded(Joined()));
}

// The reference stays valid as more shapes are added, because a deque does not move its elements
// when it grows at the end.
Shape& Model::AddShape(engine::Mesh mesh, Color color) {
    return _shapes.emplace_back(std::move(mesh)).Paint(color);
}

engine::Mesh Model::Joined() const {
    engine::Mesh joined;
    for (const Shape& shape : _shapes) {
        AppendMesh(joined, shape.Geometry());
    }
    return joined;
}

std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        // `steps` must be at least 1. From -90 to 90 in 3 steps gives -90, -30, 30 and 90.
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, float(step) / float(steps)));
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

std::vector<Vec3> Upright(const std::vector<Vec2>& points) {
    std::vector<Vec3> path;
    for (Vec2 point : points) {
        path.emplace_back(point, 0);
    }
    return path;
}

} // namespace content

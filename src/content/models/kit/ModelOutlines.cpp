/*
 * Makes flat shapes in the xy plane, and slabs from outlines. Outlines are first wound clockwise,
 * which makes their faces look towards -z, and then filled by cutting off triangles; rings and
 * slab sides are skins between two loops of points instead. All of them end in AddShape, which
 * colours the mesh and hands back the shape for placing.
 */
#include "content/models/kit/Faces.h"
#include "content/models/kit/Model.h"

#include <algorithm>

namespace content {

using engine::Mesh;

namespace {

/// Positive where the way from a over b to c turns clockwise.
float Clockwise(Vec2 a, Vec2 b, Vec2 c) {
    // The result is twice the triangle's signed area: (0, 0), (0, 1), (1, 0) goes up and then
    // right and gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

std::vector<Vec2> WoundClockwise(std::vector<Vec2> outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // On a concave outline some triangles of the fan count negative and cancel what the others
        // cover too much, so the sign of the sum still holds.
        area += Clockwise(outline[0], outline[i - 1], outline[i]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
    return outline;
}

/// Fills a clockwise outline by cutting off one ear after another.
Mesh Filled(std::vector<Vec2> outline) {
    Mesh mesh;
    // Ends when fewer than three points are left, or when a full round finds no ear; what remains
    // then stays unfilled.
    for (std::size_t tip = 0; outline.size() >= 3 && tip < outline.size();) {
        const Vec2 a = outline[(tip + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[tip];
        const Vec2 c = outline[(tip + 1) % outline.size()];
        const auto isInEar = [&](Vec2 p) {
            // The ear's own corners are skipped by value, so that a point repeated elsewhere in
            // the outline does not block it.
            return p != a && p != b && p != c && Clockwise(a, b, p) >= 0 && Clockwise(b, c, p) >= 0 &&
                   Clockwise(c, a, p) >= 0;
        };
        const float turn = Clockwise(a, b, c);
        // A corner that hardly turns is removed as well, since it covers next to nothing and would
        // fail the test for a clockwise turn.
        if (std::abs(turn) < 1e-9f || (turn > 0 && std::ranges::none_of(outline, isInEar))) {
            AddFace(mesh, Upright({a, b, c}));
            outline.erase(outline.begin() + std::ptrdiff_t(tip));
            // The cut changes the neighbours' angles, so corners passed over before may be ears
            // now.
            tip = 0;
        } else {
            ++tip;
        }
    }
    return mesh;
}

/// Clockwise, with a flat side at the top.
std::vector<Vec3> Circle(float radius, int sides) {
    // Four sides start at 135 degrees and go on to 45, so the first edge lies level at the top.
    // The falling angle makes the loop clockwise.
    const float start = 90 + 180 / float(sides);
    std::vector<Vec3> points = Upright(Arc({0, 0}, radius, start, start - 360, sides));
    // A full turn ends on its first point, which would otherwise be there twice.
    points.pop_back();
    return points;
}

} // namespace

Shape& Model::Extrude(const std::vector<Vec2>& outline, float depth, Color color) {
    const std::vector<Vec2> clockwise = WoundClockwise(outline);
    // The fill faces -z, so it becomes the front at -depth / 2, and its mirror image closes the
    // back.
    Mesh mesh = Shape(Filled(clockwise)).At(0, 0, -depth / 2).MirrorZ().Geometry();
    std::vector<std::vector<Vec3>> rings(2);
    for (Vec2 point : clockwise) {
        // The back ring comes first: with a clockwise outline this order turns the sides outwards.
        rings[0].emplace_back(point, depth / 2);
        rings[1].emplace_back(point, -depth / 2);
    }
    AddSkin(mesh, rings);
    return AddShape(std::move(mesh), color);
}

Shape& Model::Face(const std::vector<Vec3>& corners, Color color) {
    Mesh mesh;
    AddFace(mesh, corners);
    return AddShape(std::move(mesh), color);
}

Shape& Model::Quad(Vec2 size, Color color, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    const Vec2 half = size / 2.0f;
    Mesh mesh;
    AddFace(mesh, Upright({{-half.x, half.y}, half, {half.x, -half.y}, -half}));
    for (engine::Vertex& vertex : mesh.vertices) {
        // Tells the corners apart by the sign of their position, which works because the quad is
        // still centred on the origin here.
        vertex.uv = {vertex.position.x < 0 ? uvTopLeft.x : uvBottomRight.x,
                     vertex.position.y > 0 ? uvTopLeft.y : uvBottomRight.y};
    }
    return AddShape(std::move(mesh), color);
}

Shape& Model::Disc(float radius, Color color, int sides) {
    return Face(Circle(radius, sides), color);
}

Shape& Model::Ring(float innerRadius, float outerRadius, Color color, int sides) {
    Mesh mesh;
    AddSkin(mesh, {Circle(outerRadius, sides), Circle(innerRadius, sides)});
    return AddShape(std::move(mesh), color);
}

Shape& Model::Polygon(const std::vector<Vec2>& outline, Color color) {
    return AddShape(Filled(WoundClockwise(outline)), color);
}

Shape& Model::Stroke(const std::vector<Vec2>& path, float width, Color color) {
    // The path needs at least two points.
    const std::size_t last = path.size() - 1;
    const bool isLoop = glm::distance(path.front(), path.back()) < 1e-5f;
    const auto leftOf = [&](std::size_t stretch) {
        const Vec2 heading = engine::Normalized(path[stretch + 1] - path[stretch]);
        return Vec2(-heading.y, heading.x);
    };
    // From a point to the line's left edge: along the mitre, which a very sharp bend may not draw out into a spike.
    const auto toEdge = [&](std::size_t i) {
        const Vec2 in = leftOf(i > 0 ? i - 1 : isLoop ? last - 1 : 0);
        const Vec2 out = leftOf(i < last ? i : isLoop ? 0 : last - 1);
        // On a straight run this is half the width to the left. At a right angle it is about 0.71
        // of the width, the diagonal to the mitred corner. The limit of 0.4 takes over when the
        // line turns by more than about 127 degrees.
        return (in + out) * (width / 2) / std::max(1 + glm::dot(in, out), 0.4f);
    };
    Mesh mesh;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec2 from = path[i];
        const Vec2 to = path[i + 1];
        // Neighbouring stretches use the same two edge points at their shared point, so no gap
        // opens in a bend.
        AddFace(mesh, Upright({from + toEdge(i), to + toEdge(i + 1), to - toEdge(i + 1), from - toEdge(i)}));
    }
    return AddShape(std::move(mesh), color);
}

} // namespace content

/*
 * Builds solids as stacks of rings with equally many points, joined by a skin and closed with
 * lids. Rings run clockwise as seen from the end they lead to, which makes skin and lids face
 * outwards; the helpers here keep to that order. Box goes through TaperedBox, and the round solids
 * go through Lathe, while Torus skins its rings without lids. Tube slides a single ring along its
 * path. BevelBox alone is put together face by face, as its corners come in no steady winding.
 */
#include "content/models/kit/Faces.h"
#include "content/models/kit/Model.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Mesh;

namespace {

using Rings = std::vector<std::vector<Vec3>>;

/// The skin over the rings and a lid on either end.
Mesh ClosedSkin(const Rings& rings) {
    Mesh mesh;
    AddSkin(mesh, rings);
    // The first lid is reversed to look away from the solid. A lid shrunk to a point, such as a
    // cone's tip, is dropped by AddFace.
    AddFace(mesh, {rings.front().rbegin(), rings.front().rend()});
    AddFace(mesh, rings.back());
    return mesh;
}

/// A circle in the plane of two axes. It starts half a step round, which puts a flat side squarely on `front`.
std::vector<Vec3> Circle(Vec3 centre, Vec3 side, Vec3 front, int sides) {
    std::vector<Vec3> points;
    for (int i = 0; i < sides; ++i) {
        // The points are at the full radius, so the flat sides lie nearer: at cos(180 / sides) of
        // it, about 0.71 for 4 sides and 0.92 for 8.
        const float angle = 2 * engine::PI * (float(i) + 0.5f) / float(sides);
        points.push_back(centre + side * std::sin(angle) + front * std::cos(angle));
    }
    return points;
}

Rings Spun(const std::vector<Vec2>& profile, int sides) {
    Rings rings;
    for (Vec2 point : profile) {
        rings.push_back(Circle(engine::UP * point.y, engine::RIGHT * point.x, engine::FORWARD * point.x, sides));
    }
    return rings;
}

std::vector<Vec3> Rectangle(Vec3 centre, Vec2 size) {
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 z{0, 0, size.y / 2};
    return {centre + x + z, centre + x - z, centre - x - z, centre - x + z};
}

} // namespace

Shape& Model::Box(Vec3 size, Color color) {
    return TaperedBox({size.x, size.z}, {size.x, size.z}, size.y, color);
}

Shape& Model::Span(Vec3 from, Vec3 to, Color color) {
    // The absolute value lets the two corners come in either order.
    return Box(glm::abs(to - from), color).At((from + to) / 2.0f);
}

Shape& Model::BevelBox(Vec3 size, float bevel, Color color) {
    const Vec3 half = size / 2.0f;
    // A bevel larger than half the size is held at 0, so a side shrinks to a line or a point
    // rather than turning inside out.
    const Vec3 inner = glm::max(half - bevel, Vec3(0));
    Mesh mesh;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const int c = (a + 2) % 3;
        // The corner with these signs along a, b and c, on the side that is square to `axis`.
        const auto corner = [&](int axis, float signA, float signB, float signC) {
            Vec3 signs;
            signs[a] = signA;
            signs[b] = signB;
            signs[c] = signC;
            Vec3 point = inner;
            // Only the coordinate along `axis` reaches the full half size; the other two stop
            // short by the bevel. A 0.2 cube with a bevel of 0.03 has corners at 0.1, 0.07 and
            // 0.07.
            point[axis] = half[axis];
            return point * signs;
        };
        for (float s : {-1.0f, 1.0f}) {
            AddOutwardFace(mesh, {corner(a, s, -1, -1), corner(a, s, 1, -1), corner(a, s, 1, 1), corner(a, s, -1, 1)});
            for (float t : {-1.0f, 1.0f}) {
                // Joins side `a` to side `b` across their common edge. Over the three axes and
                // both signs this covers each of the 12 edges once.
                AddOutwardFace(mesh,
                               {corner(a, s, t, -1), corner(a, s, t, 1), corner(b, s, t, 1), corner(b, s, t, -1)});
                // The eight corner triangles touch all three axes, so one pass of the outer loop
                // already makes them all.
                if (a == 0) {
                    AddOutwardFace(mesh, {corner(a, s, t, -1), corner(b, s, t, -1), corner(c, s, t, -1)});
                    AddOutwardFace(mesh, {corner(a, s, t, 1), corner(b, s, t, 1), corner(c, s, t, 1)});
                }
            }
        }
    }
    return AddShape(std::move(mesh), color);
}

Shape& Model::RoundedBox(Vec3 size, float radius, Color color, int steps) {
    // Centres of the corner arcs. The radius may be at most half the shorter side, or the arcs
    // would cross.
    const Vec2 inner = Vec2(size.x, size.z) / 2.0f - radius;
    Rings rings(2);
    float angle = 90;
    // The order of the corners matches the falling angle: the arc at (1, 1) runs from 90 to 0
    // degrees and the one at (1, -1) carries on from 0 to -90.
    for (Vec2 signs : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        for (Vec2 point : Arc(inner * signs, radius, angle, angle - 90, steps)) {
            rings[0].emplace_back(point.x, -size.y / 2, point.y);
            rings[1].emplace_back(point.x, size.y / 2, point.y);
        }
        angle -= 90;
    }
    return AddShape(ClosedSkin(rings), color);
}

Shape& Model::TaperedBox(Vec2 bottom, Vec2 top, float height, Color color, Vec2 lean) {
    return AddShape(ClosedSkin({Rectangle({0, -height / 2, 0}, bottom), Rectangle({lean.x, height / 2, lean.y}, top)}),
                    color);
}

Shape& Model::Cylinder(float radius, float height, Color color, int sides) {
    return Cone(radius, radius, height, color, sides);
}

Shape& Model::Cone(float bottomRadius, float topRadius, float height, Color color, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, color, sides);
}

Shape& Model::Sphere(float radius, Color color, int sides) {
    return Ellipsoid(Vec3(radius), color, sides);
}

Shape& Model::Ellipsoid(Vec3 radii, Color color, int sides) {
    // A half circle from the lower pole to the upper, scaled afterwards. Eight sides give 4 steps,
    // hence 5 rings; at least 2 steps keep a ring at the equator.
    return Lathe(Arc({0, 0}, 1, -90, 90, std::max(sides / 2, 2)), color, sides).Scale(radii);
}

Shape& Model::Capsule(float radius, float height, Color color, int sides) {
    // Half the length of the straight wall, which is the stretch between the two arcs. Radius 0.1
    // and height 0.5 give 0.15, with tips at y = -0.25 and 0.25. A height below twice the radius
    // yields a plain sphere.
    const float reach = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec2> profile = Arc({0, -reach}, radius, -90, 0, 2);
    std::ranges::copy(Arc({0, reach}, radius, 0, 90, 2), std::back_inserter(profile));
    return Lathe(profile, color, sides);
}

Shape& Model::Torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
    Mesh mesh;
    // The profile is a full circle that ends where it began, so the skin closes on itself and
    // needs no lids.
    AddSkin(mesh, Spun(Arc({radius, 0}, tubeRadius, 0, 360, tubeSides), sides));
    return AddShape(std::move(mesh), color);
}

Shape& Model::Lathe(const std::vector<Vec2>& profile, Color color, int sides) {
    return AddShape(ClosedSkin(Spun(profile, sides)), color);
}

Shape& Model::Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
    const std::size_t last = path.size() - 1;
    const bool isLoop = engine::IsZero(path.front() - path.back());
    const auto heading = [&](std::size_t stretch) { return engine::Normalized(path[stretch + 1] - path[stretch]); };

    // The cross-section is carried along the path without twisting, and cut on the mitre at every bend.
    const Vec3 start = heading(0);
    // A cross product with a nearly parallel vector would vanish, so a path that starts along z
    // takes another reference axis.
    const Vec3 side = glm::normalize(glm::cross(start, std::abs(start.z) < 0.9f ? engine::FORWARD : engine::RIGHT));
    std::vector<Vec3> ring = Circle(path[0], side * radius, glm::cross(side, start) * radius, sides);
    Rings rings;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 in = heading(i > 0 ? i - 1 : isLoop ? last - 1 : 0);
        const Vec3 out = heading(i < last ? i : isLoop ? 0 : last - 1);
        // Points slide along the stretch that leads to this bend. The first ring has none before
        // it and uses the one that follows.
        const Vec3 along = i > 0 ? in : out;
        const Vec3 mitre = in + out;
        for (Vec3& point : ring) {
            // Moves the point to where its line meets the mitre plane through `path[i]`. At an
            // open end that plane is square to the path, so the cut is straight. The lower limit
            // avoids a division by zero where the path doubles back.
            point += along * glm::dot(path[i] - point, mitre) / std::max(glm::dot(along, mitre), 1e-3f);
        }
        rings.push_back(ring);
    }
    // A loop's last ring is cut on the same mitre plane as its first, so lids would only be hidden
    // inside the pipe.
    if (!isLoop) {
        return AddShape(ClosedSkin(rings), color);
    }
    Mesh mesh;
    AddSkin(mesh, rings);
    return AddShape(std::move(mesh), color);
}

Shape& Model::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return Tube({from, to}, radius, color, sides);
}

} // namespace content

#pragma once

#include "content/models/kit/Shape.h"

#include <deque>
#include <string_view>

namespace content {

/// Builds a mesh from named shapes:
///
///     Model stool;
///     stool.Cylinder(0.18f, 0.05f, palette::RED).On(0, 0.45f, 0);
///     stool.Rod({0.1f, 0.45f, 0}, {0.2f, 0, 0}, 0.015f, palette::STEEL).Around(3);
///     return stool.Build();
///
/// Sizes are full extents in metres. A shape starts centred on the origin unless it is given by points. Round shapes
/// stand along y. Flat ones lie in the xy plane and face -z, so they read rightly to someone looking along +z;
/// `Pitch(90)` lays them face up. The figures in brackets are triangles.
class Model {
public:
    // Boxes.

    /// [12]
    Shape& Box(Vec3 size, Color color);
    /// A box between two opposite corners. [12]
    Shape& Span(Vec3 from, Vec3 to, Color color);
    /// Every edge cut back by `bevel`. [44]
    Shape& BevelBox(Vec3 size, float bevel, Color color);
    /// A slab with its four upright edges rounded in `steps` facets. [12 + 16 steps]
    Shape& RoundedBox(Vec3 size, float radius, Color color, int steps = 1);
    /// Bottom and top measure (x, z); the top is shifted by `lean`. A top without depth makes a wedge. [12]
    Shape& TaperedBox(Vec2 bottom, Vec2 top, float height, Color color, Vec2 lean = Vec2(0));

    // Round shapes.

    /// [4 sides - 4]
    Shape& Cylinder(float radius, float height, Color color, int sides = 8);
    /// Pointed for a top radius of 0. [4 sides - 4]
    Shape& Cone(float bottomRadius, float topRadius, float height, Color color, int sides = 8);
    /// [sides (sides - 2)]
    Shape& Sphere(float radius, Color color, int sides = 8);
    Shape& Ellipsoid(Vec3 radii, Color color, int sides = 8);
    /// The height includes the round ends. [8 sides]
    Shape& Capsule(float radius, float height, Color color, int sides = 8);
    /// Lying flat; `radius` reaches the middle of the tube. [2 sides tubeSides]
    Shape& Torus(float radius, float tubeRadius, Color color, int sides = 12, int tubeSides = 4);
    /// Spins (radius, y) points about the y axis and closes both ends. Going up, they describe the outside.
    Shape& Lathe(const std::vector<Vec2>& profile, Color color, int sides = 8);

    // Shapes given by points.

    /// An outline in the xy plane, concave or not, made `depth` thick about z = 0. [4 points - 4]
    Shape& Extrude(const std::vector<Vec2>& outline, float depth, Color color);
    /// A pipe or cable through the points; a loop if the last is the first. [2 sides a stretch, and the ends]
    Shape& Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 4);
    Shape& Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 4);
    /// One convex face, clockwise as seen from its front.
    Shape& Face(const std::vector<Vec3>& corners, Color color);

    // Flat shapes.

    /// Carries a whole texture, or the part between two uv corners. [2]
    Shape& Quad(Vec2 size, Color color, Vec2 uvTopLeft = Vec2(0), Vec2 uvBottomRight = Vec2(1));
    /// [sides - 2]
    Shape& Disc(float radius, Color color, int sides = 12);
    /// [2 sides]
    Shape& Ring(float innerRadius, float outerRadius, Color color, int sides = 12);
    /// Concave or not. [points - 2]
    Shape& Polygon(const std::vector<Vec2>& outline, Color color);
    /// A drawn line through the points. [2 a stretch]
    Shape& Stroke(const std::vector<Vec2>& path, float width, Color color);

    // Lettering, centred: capitals, digits and - + . : / ! $. It is not translated, so it is for names and numbers.

    /// Printed, with strokes `weight` times as wide as the letters are high. [about 10 a letter]
    Shape& Text(std::string_view text, float height, Color color, float weight = 0.16f);
    /// Bent from glowing tubes. [about 60 a letter]
    Shape& Neon(std::string_view text, float height, Color color);

    // Models within models. They keep their colours, glow and slots.

    Shape& Add(const Model& model);
    Shape& Add(const MeshPtr& mesh);

    MeshPtr Build() const;

private:
    Shape& AddShape(engine::Mesh mesh, Color color);
    engine::Mesh Joined() const;

    std::deque<Shape> _shapes;
};

/// `steps + 1` points of a circle about `centre`; 0 degrees is +x and 90 is +y. For outlines, profiles and strokes.
std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);
/// The points in the plane z = 0, as a path for `Tube`.
std::vector<Vec3> Upright(const std::vector<Vec2>& points);

} // namespace content

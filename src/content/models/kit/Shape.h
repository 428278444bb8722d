#pragma once

#include "engine/render/Mesh.h"

namespace content {

using engine::Color;
using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;

/// One piece of a `Model`. Every call changes it at once, so a chain reads in the order things happen: scale it, turn
/// it, put it in its place, copy it. Scaling, turning and mirroring are about the model's origin.
class Shape {
public:
    explicit Shape(engine::Mesh mesh) : _mesh(std::move(mesh)) {}

    // Placing.

    /// Moves it by an offset, which puts a fresh shape's centre there.
    Shape& At(Vec3 offset);
    Shape& At(float x, float y, float z) { return At({x, y, z}); }
    /// Moves it by x and z, and stands its lowest point on the height y.
    Shape& On(float x, float y, float z);
    /// Euler degrees.
    Shape& Turn(Vec3 degrees);
    Shape& Pitch(float degrees) { return Turn({degrees, 0, 0}); }
    Shape& Yaw(float degrees) { return Turn({0, degrees, 0}); }
    Shape& Roll(float degrees) { return Turn({0, 0, degrees}); }
    /// A negative factor flips it.
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3(factor)); }

    // Copying. The copies stay part of this shape, so two `Repeat`s make a grid.

    /// Adds its mirror image on the other side of x = 0.
    Shape& MirrorX();
    Shape& MirrorZ();
    /// `count` in all, each one `step` further.
    Shape& Repeat(int count, Vec3 step);
    /// `count` in all, evenly around an axis through the origin.
    Shape& Around(int count, Vec3 axis = engine::UP);

    // The surface.

    Shape& Paint(Color color);
    /// Blends from its colour at the lowest point to `top` at the highest.
    Shape& FadeUp(Color top);
    /// 1 shines in its own colour whatever the light.
    Shape& Glow(float amount = 1);
    /// Draws it with the renderer's material of that index; a fresh shape has slot 0.
    Shape& Slot(int slot);
    /// Rounds the shading over edges flatter than the angle. A fresh shape is faceted.
    Shape& Smooth(float creaseDegrees = 65);
    /// Drops the faces that look in a direction, where nobody will see them.
    Shape& Without(Vec3 direction);
    /// Adds the back of every face.
    Shape& TwoSided();

    const engine::Mesh& Geometry() const { return _mesh; }

private:
    Shape& Transform(const engine::Mat4& matrix);
    Shape& AddCopies(int count, const engine::Mat4& step);
    /// The lowest and the highest y.
    Vec2 HeightRange() const;

    engine::Mesh _mesh;
};

} // namespace content

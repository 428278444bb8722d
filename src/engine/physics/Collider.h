#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A solid shape that follows its object's pose, scale and layer while it is running. It is scenery, unless a
/// `RigidBody` on the same object moves it. One scaled to nothing is not there.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    Shape GetShape() const { return _shape; }
    /// In the object's space, as is the size.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    /// Of the box around the shape.
    Vec3 Size() const { return _size; }
    Vec3 WorldCenter() const;
    /// The point of the box around the shape that is nearest to a point in the world, in the world; the point itself
    /// when it is inside. Exact while no child of a stretched parent is turned.
    Vec3 NearestPointOfBounds(Vec3 point) const;

protected:
    Collider(Shape shape, Vec3 size, Vec3 center) : _shape(shape), _size(size), _center(center) {}

    void SetSize(Vec3 size) { _size = size; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Shape _shape;
    Vec3 _size;
    Vec3 _center;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider(Shape::Box, size, center) {}

    using Collider::SetSize;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius, Vec3 center = Vec3(0)) : Collider(Shape::Sphere, Vec3(2 * radius), center) {}
};

/// Stands along its object's up axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = Vec3(0))
        : Collider(Shape::Capsule, {2 * radius, height, 2 * radius}, center) {}
};

} // namespace engine

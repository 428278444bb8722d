#pragma once

#include "engine/math/Color.h"
#include "engine/render/Registered.h"

namespace engine {

/// A soft glow in the air about a lamp or a neon tube, which always faces the camera. It lights nothing.
class Halo : public Registered<Halo> {
public:
    /// The colour's alpha is the strength. A `length` in metres draws the glow out along the object's right axis.
    Halo(Color color, float radius, float length = 0) : _color(color), _radius(radius), _length(length) {}

    Color GetColor() const { return _color; }
    float Radius() const { return _radius; }
    float Length() const { return _length; }

private:
    Color _color;
    float _radius;
    float _length;
};

} // namespace engine

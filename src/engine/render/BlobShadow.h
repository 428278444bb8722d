#pragma once

#include "engine/render/Registered.h"

namespace engine {

/// Grounds something that is not scenery with a soft dark patch. The patch lies on the scenery below the object,
/// turns and scales with it, and fades as the object rises. Nothing on the "OnHand" layer casts one.
class BlobShadow : public Registered<BlobShadow> {
public:
    /// `size` is the patch's whole width (x) and depth (z) in metres: about one and a half times the footprint.
    explicit BlobShadow(Vec2 size, float strength = 0.5f) : _size(size), _strength(strength) {}

    Vec2 Size() const { return _size; }
    float Strength() const { return _strength; }

private:
    Vec2 _size;
    float _strength;
};

} // namespace engine

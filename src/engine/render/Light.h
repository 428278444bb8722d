#pragma once

#include "engine/math/Color.h"
#include "engine/render/Registered.h"

namespace engine {

struct LightSettings {
    Color color = colors::WHITE;
    /// At 1, a surface that faces the light from two metres away shows about its own colour.
    float intensity = 1;
    /// Metres at which the light has faded to nothing.
    float range = 8;
    /// The full angle in degrees of a spot's cone about the object's forward axis; 0 shines every way.
    float spotAngle = 0;
    /// Metres. A larger lamp casts softer shadows, and nothing this near to it casts one.
    float radius = 0.15f;
    /// Metres along the object's right axis, for a neon tube or a light strip.
    float length = 0;
};

/// A lamp. Light is baked, so it must be active from the start and never changes, and it costs nothing in a frame.
class Light : public Registered<Light> {
public:
    explicit Light(const LightSettings& settings) : _settings(settings) {}

    const LightSettings& Settings() const { return _settings; }

private:
    LightSettings _settings;
};

} // namespace engine

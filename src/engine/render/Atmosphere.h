#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/System.h"

namespace engine {

/// A scene's sky, haze and the light that comes from no lamp: `scene.GetSystem<Atmosphere>()`.
struct Atmosphere : System {
    Color zenith = Color::Hex(0x1a1d4e);
    Color midSky = Color::Hex(0x5b4690);
    Color horizon = Color::Hex(0xc9759a);
    /// The afterglow low in the sky, toward the sun.
    Color sunset = Color::Hex(0xffb070);
    Vec3 towardSun{-0.85f, 0.3f, -0.45f};

    /// The light of the low sun, and of the open sky, on what sees them.
    Color sunLight = Color::Hex(0x8a6252);
    Color skyLight = Color::Hex(0x8583b8);
    /// The light that reaches everywhere but into corners.
    Color ambient = Color::Hex(0x726f9c);

    Color haze = Color::Hex(0x6b5590);
    float hazeStart = 16; ///< metres
    float hazeEnd = 110;  ///< metres at which only haze is left

    /// Where the player spends the time: light is baked finely inside this box and ever more coarsely away from it.
    Vec3 detailMin{-10, 0, -10};
    Vec3 detailMax{10, 4, 10};
};

} // namespace engine

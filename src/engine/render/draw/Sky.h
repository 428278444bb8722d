#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/draw/Surface.h"

namespace engine {

/// The dome of the sky with its afterglow, clouds and first stars, one metre about the origin and seen from there.
/// It ends just below the horizon, in the colour of the haze.
Surface MakeSky(const Atmosphere& atmosphere);

/// The sky as it stands in the world, far around the eye.
Surface SkyAround(Surface sky, Vec3 eye);

} // namespace engine

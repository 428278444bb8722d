#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/draw/Surface.h"

namespace engine {

/// The dome of the sky with its afterglow, clouds and first stars, one metre about the origin and seen from there.
Surface MakeSky(const Atmosphere& atmosphere);

} // namespace engine

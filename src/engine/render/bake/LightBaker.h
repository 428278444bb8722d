#pragma once

#include "engine/render/bake/BakedLight.h"

namespace engine {

/// Bakes lamps, sun and sky with soft shadows, occlusion and one bounce, on all cores.
BakedLight BakeLight(const Scenery& scenery);

} // namespace engine

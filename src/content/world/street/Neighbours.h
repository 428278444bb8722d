#pragma once

#include "content/world/Scenery.h"

namespace content {

/// The houses all around, the passages between them and the skyline beyond.
void AddNeighbours(const Scenery& street);

} // namespace content

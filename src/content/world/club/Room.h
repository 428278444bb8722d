#pragma once

#include "content/world/Scenery.h"

namespace content {

/// The empty room: floor, walls, ceiling, windows and door.
void AddRoom(const Scenery& club);

} // namespace content

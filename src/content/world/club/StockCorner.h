#pragma once

#include "content/world/Scenery.h"

namespace content {

/// The goods door, the delivery spots' marks and the wall around the racks.
void AddStockCorner(const Scenery& club);

} // namespace content

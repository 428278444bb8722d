#pragma once

#include "content/world/Scenery.h"

namespace content {

/// The counter, the wall behind it and the floor where the queues stand.
void AddReception(const Scenery& club);

} // namespace content

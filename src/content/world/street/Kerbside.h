#pragma once

#include "content/world/Scenery.h"

namespace content {

/// Lamps, trees, parked cars and the barriers at the street's ends.
void AddKerbside(const Scenery& street);

} // namespace content

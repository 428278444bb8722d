#pragma once

#include "content/world/Scenery.h"

namespace content {

/// The seats by the window, to the right of the door.
void AddSofaCorner(const Scenery& club);

} // namespace content

#pragma once

#include "content/world/Scenery.h"

namespace content {

/// The road and its pavements, and the bounds of the player's world.
void AddStreet(const Scenery& street);

} // namespace content

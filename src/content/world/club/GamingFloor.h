#pragma once

#include "content/world/Scenery.h"

namespace content {

/// A numbered bay for every table, which looks well with the table or without it.
void AddGamingFloor(const Scenery& club);

} // namespace content

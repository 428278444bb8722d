#pragma once

#include "content/world/Scenery.h"

namespace content {

/// What the street sees of the club: its name, the floors above and the sign in the window.
void AddClubFront(const Scenery& club);

} // namespace content

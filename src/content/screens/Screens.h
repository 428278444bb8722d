#pragma once

#include "content/screens/HudScreen.h"

namespace content {

/// The screens that belong to no one activity: the HUD, the settings, and what flashes up over the game.
HudParts AddScreens(engine::Scene& scene);

} // namespace content

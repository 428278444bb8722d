#pragma once

#include "playtest/Pilot.h"
#include "playtest/Report.h"

namespace playtest {

/// What `walk` and `aim` accept, by name. Where several have one name, a number tells them apart.
std::vector<std::pair<std::string, const engine::SceneObject*>> NamedObjects(const Club& club);

/// The answer to `state`.
Report StateOfGame(const Club& club, const Pilot& pilot);

} // namespace playtest

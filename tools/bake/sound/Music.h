#pragma once

#include "tools/bake/sound/Sound.h"

#include <array>

namespace bake {

/// The club's slow loop in F major, left and right. What rings on past its end is heard at its start.
std::array<Sound, 2> Music();

} // namespace bake

#pragma once

#include "engine/video/VideoClip.h"

#include <array>

/// What the club's monitors show, all 16:9. `tools/bake` makes the files.
namespace content::videos {

using engine::VideoClip;

inline constexpr VideoClip RACER{"racer"};
inline constexpr VideoClip PLATFORMER{"platformer"};
inline constexpr VideoClip SPACE_SHOOTER{"space-shooter"};
inline constexpr VideoClip TANK_ARENA{"tank-arena"};
inline constexpr std::array GAMES{RACER, PLATFORMER, SPACE_SHOOTER, TANK_ARENA};

/// The desktop of a PC that nobody plays on: one frame, for `engine::StillOf`.
inline constexpr VideoClip IDLE_SCREEN{"idle-screen"};

} // namespace content::videos

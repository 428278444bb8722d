#pragma once

#include "content/models/kit/Model.h"

// What makes the stock corner a place of work. Each faces -z and has its back at z = 0.
namespace content {

inline constexpr Vec3 HAND_TRUCK_SIZE{0.56f, 1.15f, 0.4f};

/// Tools and coiled cables on a board, centred on the origin.
Model PegboardModel();
/// A board at the origin with crates of spares and a reel of cable.
Model SparesShelfModel();
/// Standing on the origin, with a crate of empties on its blade.
Model HandTruckModel();

} // namespace content

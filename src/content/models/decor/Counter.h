#pragma once

#include "content/models/kit/Model.h"

namespace content {

/// The reception counter with its till and odds and ends. It stands on the origin with the customers' side at -z,
/// and they are served at `tillX` and `bellX`.
Model CounterModel(Vec3 size, float tillX, float bellX);
/// A low cupboard with a coffee machine, 1.7 m wide, with its back at z = 0.
Model SideboardModel();
inline constexpr Vec3 SIDEBOARD_SIZE{1.7f, 0.9f, 0.45f};

} // namespace content

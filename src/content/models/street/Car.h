#pragma once

#include "content/models/kit/Model.h"

namespace content {

inline constexpr Vec3 CAR_SIZE{4.0f, 1.45f, 1.75f};

/// Standing on the origin with its nose towards +x.
Model CarModel(Color paint);

} // namespace content

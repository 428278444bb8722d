#pragma once

#include "content/models/kit/Model.h"

namespace content {

/// A long slatted box of plants that stands on the origin and parts the room.
Model PlanterModel(Vec3 size);

} // namespace content

#pragma once

#include "content/models/kit/Model.h"

namespace content {

/// A slatted box of plants that stands on the origin. Its slats face -z and +z.
Model PlanterModel(Vec3 size);

} // namespace content

#pragma once

#include "content/models/kit/Model.h"

namespace content {

/// A shade whose rim is at the origin, on a cord that reaches `drop` above it.
Model PendantLampModel(float drop, Color shade);
/// A can under the ceiling, which is at the origin.
Model DownlightModel();
/// Standing on the origin, with its bulb at `FLOOR_LAMP_HEIGHT`.
Model FloorLampModel();
inline constexpr float FLOOR_LAMP_HEIGHT = 1.55f;
/// A lantern with its back at z = 0.
Model WallLampModel();
/// Bulbs on a cord that sags between two points.
Model StringLightsModel(Vec3 from, Vec3 to, float sag, int bulbs);

} // namespace content

#pragma once

#include "content/models/kit/Model.h"

// Each stands on its origin with its front at -z.
namespace content {

/// Its arm reaches forward, to a lantern at `STREET_LANTERN`.
Model StreetLampModel();
inline constexpr Vec3 STREET_LANTERN{0, 4.1f, -0.8f};

Model TreeModel(int seed);

Model BenchModel();
inline constexpr Vec3 BENCH_SIZE{1.6f, 0.85f, 0.55f};

Model HydrantModel();

/// A box of shrubs.
Model HedgeModel();
inline constexpr Vec3 HEDGE_SIZE{1.4f, 0.6f, 0.5f};

/// A striped trestle with a warning lamp.
Model RoadBarrierModel();
inline constexpr float ROAD_BARRIER_WIDTH = 2.1f;

/// Flat, and centred on the origin.
Model NoEntrySignModel();

} // namespace content

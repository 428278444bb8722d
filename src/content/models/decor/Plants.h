#pragma once

#include "content/models/kit/Model.h"

// Each stands on its origin.
namespace content {

/// Arching leaves without a pot, about `size` high and twice as wide.
Model FoliageModel(float size, int leaves, int seed);
/// Upright blades without a pot.
Model BladesModel(float height, int seed);
/// A floor plant as tall as a person.
Model PalmModel(Color pot);
/// Two opposite corners of the room that a palm's leaves take, from its foot. They reach further to -x and -z.
inline constexpr Vec3 PALM_FROM{-0.55f, 0, -0.45f};
inline constexpr Vec3 PALM_TO{0.41f, 1.8f, 0.34f};
/// For a sill, a shelf or the counter.
Model PotPlantModel(Color pot, int seed);

} // namespace content

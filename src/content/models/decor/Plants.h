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
/// For a sill, a shelf or the counter.
Model PotPlantModel(Color pot, int seed);

} // namespace content

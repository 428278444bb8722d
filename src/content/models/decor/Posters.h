#pragma once

#include "content/models/kit/Model.h"

namespace content {

enum class Poster { Sunset, Rocket, Sword, Planet, Racer, Robot, Heart, Castle };

/// A framed print of 0.7 by 0.95 m, centred on the origin with its back at z = 0.
Model PosterModel(Poster poster);

} // namespace content

#pragma once

#include "content/models/kit/Model.h"

// Signs bent from neon tube, centred on the origin in the plane z = 0.
namespace content {

/// The club's name under three linked screens: 2.6 by 1.3 m.
Model LogoNeonModel();
/// 1.3 by 0.8 m.
Model GamepadNeonModel();
/// A cup with a straw, 0.7 m high.
Model DrinkNeonModel();
/// 0.55 m across.
Model DoughnutNeonModel();
/// A bag, 0.6 m high.
Model CrispsNeonModel();
/// 0.9 m high.
Model LightningNeonModel();
/// A digit in a hexagon, 0.45 m across, on a dark plate 0.04 m behind it.
Model NumberNeonModel(int number, Color color);

} // namespace content

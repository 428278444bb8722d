#pragma once

#include "content/screens/ShopScreen.h"

namespace content {

/// The online shop with its window and its delivery spots, and the dialogue that sells components back.
ShopWindow AddShop(engine::Scene& scene);

} // namespace content

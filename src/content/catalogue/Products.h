#pragma once

#include "game/data/ProductData.h"

namespace content {

/// The drinks and then the snacks. The first is the cola that the tutorial asks for.
const std::vector<const game::ProductData*>& AllProducts();
engine::Sprite ProductTypeIcon(game::ProductData::ProductType type);

} // namespace content

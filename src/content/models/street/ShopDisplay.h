#pragma once

#include "content/models/kit/Model.h"

namespace content {

enum class Wares { Records, Bowls, Cups, Pizzas, Bottles };

/// A lit shop window seen from the street: lamps over two shelves of wares, in a room that reaches behind z = 0. It
/// stands on the origin and fills a hole of `size` in a wall.
Model ShopDisplayModel(Vec2 size, Wares wares, Color accent);

} // namespace content

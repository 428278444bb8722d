#pragma once

#include "content/models/kit/Model.h"
#include "content/models/street/ShopDisplay.h"

namespace content {

struct Shop {
    std::string_view name;
    Color neon;
    Color awning;
    Wares wares;
};

inline constexpr float GROUND_FLOOR_HEIGHT = 3.3f;
inline constexpr float SHOP_SIGN_HEIGHT = 3.0f;

// Fronts face -z from the plane z = 0, and are centred on x = 0.

/// What rests on a ground floor: storeys of windows, some of them lit, and a roof. `blank` is the height of bare wall
/// under the first row.
Model UpperFloorsModel(float width, int storeys, Color wall, int seed, float blank = 0.3f);
/// A ground floor with a lit window, an awning and a neon name.
Model ShopFrontModel(float width, Color wall, const Shop& shop);
/// A ground floor with a front door between windows. One that is near the club has a number and window boxes.
Model HomeFrontModel(float width, Color wall, int seed, bool isNear);
/// A distant tower block standing on the origin, with lit windows towards -z.
Model TowerModel(Vec2 size, int seed);

} // namespace content

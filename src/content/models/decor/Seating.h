#pragma once

#include "content/models/kit/Model.h"

// Each stands on its origin with its front at -z.
namespace content {

inline constexpr Vec3 SOFA_SIZE{2.1f, 0.85f, 0.85f};
inline constexpr Vec3 COFFEE_TABLE_SIZE{1.0f, 0.42f, 0.55f};
inline constexpr Vec3 BEANBAG_SIZE{0.8f, 0.6f, 0.8f};

Model SofaModel();
/// With a pizza box, magazines and a mug.
Model CoffeeTableModel();
Model BeanbagModel(Color cloth);
/// Bordered, with a row of diamonds along x.
Model RugModel(Vec2 size, Color ground, Color pattern);
Model MugModel(Color glaze);

} // namespace content

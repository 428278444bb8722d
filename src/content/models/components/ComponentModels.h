#pragma once

#include "engine/render/Mesh.h"

// The five kinds of PC component, each in five grades from 1 star to 5. A model stands on its origin, the way it is
// turned at a table whose customer looks along +z.
namespace content {

inline constexpr int MAX_STARS = 5;
/// The material slot of a monitor's picture.
inline constexpr int SCREEN_SLOT = 1;
/// The material slot of a case's panes.
inline constexpr int GLASS_SLOT = 1;

engine::MeshPtr MonitorModel(int stars);
engine::MeshPtr CaseModel(int stars);
engine::MeshPtr KeyboardModel(int stars);
engine::MeshPtr MouseModel(int stars);
engine::MeshPtr ChairModel(int stars);

} // namespace content

#pragma once

#include "engine/navigation/NavigationMesh.h"

namespace engine {

/// The library's mesh, which the caller frees; none when there is nowhere to stand.
dtNavMesh* BuildNavigationMesh(const NavigationGeometry& geometry, float walkerRadius);

} // namespace engine

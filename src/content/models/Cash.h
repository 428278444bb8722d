#pragma once

#include "engine/render/Mesh.h"

/// What the change is counted out with. Each lies in the xy plane and faces -z.
namespace content::cash {

engine::MeshPtr Banknote();
engine::MeshPtr Coin();
/// Its floor is just behind the origin, and reaches beyond a banknote on every side.
engine::MeshPtr ChangeDish();

} // namespace content::cash

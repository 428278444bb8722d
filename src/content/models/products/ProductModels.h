#pragma once

#include "engine/render/Mesh.h"

// What the club sells, a little larger than life so that it reads from across the room. Each stands on its origin
// with its label toward -z, and is at most 0.22 high.
namespace content {

// At most 0.105 across.
engine::MeshPtr ColaModel();
engine::MeshPtr WaterModel();
engine::MeshPtr JuiceModel();
engine::MeshPtr EnergyDrinkModel();
engine::MeshPtr NoodlesModel();

// At most 0.15 wide and 0.06 deep.
engine::MeshPtr CrispsModel();
engine::MeshPtr ChocolateModel();
engine::MeshPtr CookiesModel();

} // namespace content

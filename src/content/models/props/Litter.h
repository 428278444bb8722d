#pragma once

#include "engine/render/Mesh.h"

// What customers leave behind, lying on the plane y = 0.
namespace content {

engine::MeshPtr PaperLitterModel();
engine::MeshPtr SpilledCanModel();
engine::MeshPtr PizzaLitterModel();
/// Spread over a desk, clear of the components.
engine::MeshPtr DeskMessModel();

} // namespace content

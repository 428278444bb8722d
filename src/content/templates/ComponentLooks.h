#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/data/PCComponentConfig.h"

// How a component looks on a table, in the shop and in the hand.
namespace content {

engine::MeshPtr ComponentMesh(game::ComponentType type, int stars);
/// A monitor's screen is dark.
std::vector<engine::MaterialPtr> ComponentMaterials(game::ComponentType type);
engine::Sprite ComponentPicture(game::ComponentType type, int stars);
/// Lies on its packing, scaled to about the size of the box that it came in.
engine::ObjectTemplate UnboxedComponent(game::ComponentType type, int stars);

} // namespace content

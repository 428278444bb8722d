/*
 * Gives four named layers their collision rule: the player and litter share one, and people and
 * ragdolls have one each.
 */
#include "content/world/Solidity.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace content {

using namespace engine;

void SetLayerSolidity(Scene& scene) {
    auto& physics = scene.GetSystem<Physics>();
    for (const char* layer : {"Player", "Litter"}) {
        physics.SetSolidity(LayerNamed(layer), Solidity::Intangible);
    }
    physics.SetSolidity(LayerNamed("Person"), Solidity::Jostling);
    physics.SetSolidity(LayerNamed("Ragdoll"), Solidity::SceneryOnly);
}

} // namespace content

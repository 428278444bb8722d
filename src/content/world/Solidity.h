#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Says what bumps into what: ragdolls and litter never push or trap the player or a box, and people shove the player
/// aside but never through a wall.
void SetLayerSolidity(engine::Scene& scene);

} // namespace content

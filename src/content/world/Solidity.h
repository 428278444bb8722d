#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Says what bumps into what: people, ragdolls and litter never push or trap the player or a box.
void SetLayerSolidity(engine::Scene& scene);

} // namespace content

#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The bat and the broom on their stands, and the litter that turns up on the floor.
void AddUpkeep(engine::Scene& scene);

} // namespace content

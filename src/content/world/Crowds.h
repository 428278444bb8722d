#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The two queues, and the spawners of customers and of pedestrians.
void AddCrowds(engine::Scene& scene);

} // namespace content

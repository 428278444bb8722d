#pragma once

namespace engine {
class Label;
class Scene;
} // namespace engine

namespace content {

/// The installers, and the services that have no place in the room.
void AddManagers(engine::Scene& scene, engine::Label& moneyText);

} // namespace content

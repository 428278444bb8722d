#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The game's one scene: the club, its street and every screen.
void BuildClubScene(engine::Scene& scene);

} // namespace content

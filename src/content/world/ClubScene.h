#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The asset that holds the club's baked light.
inline constexpr const char* CLUB_LIGHT_FILE = "club.light";

/// The game's one scene: the club, its street and every screen.
void BuildClubScene(engine::Scene& scene);

} // namespace content

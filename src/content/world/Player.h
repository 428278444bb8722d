#pragma once

namespace engine {
class Image;
class Scene;
} // namespace engine

namespace content {

/// The player's body with its camera, its two hands and the ray behind the crosshair.
void AddPlayer(engine::Scene& scene, engine::Image& crosshair);

} // namespace content

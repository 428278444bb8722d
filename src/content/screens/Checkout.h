#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The checkout with its two payment games. The scene must have its camera.
void AddCheckout(engine::Scene& scene);

} // namespace content

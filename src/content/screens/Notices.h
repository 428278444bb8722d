#pragma once

namespace engine {
class Scene;
}

// What flashes up over the game. None of it catches pointers, and it stays when the HUD is hidden.
namespace content {

/// At the bottom middle of the screen, over every window.
void AddToast(engine::Scene& scene);
void AddMoneyPopups(engine::Scene& scene);
void AddTargetIndicator(engine::Scene& scene);

} // namespace content

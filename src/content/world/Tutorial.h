#pragma once

namespace engine {
class Scene;
}

namespace content {

struct ShopWindow;

/// The tutorial with its instructor, its props and its customers. Everything that it teaches must be in the scene.
void AddTutorial(engine::Scene& scene, const ShopWindow& shop);

} // namespace content

#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace content {

/// The question before a component is sold.
void AddSaleDialogue(engine::Scene& scene);

} // namespace content

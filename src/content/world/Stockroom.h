#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Everything that goods pass through: the admin computer that orders them, the box factory and its save system, the
/// shelves and the trash cart.
void AddStockroom(engine::Scene& scene);

} // namespace content

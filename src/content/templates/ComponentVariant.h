#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class PCComponent;
class PCComponentConfig;
} // namespace game

namespace content {

/// Adds a model to a table, switched off, in the place of its type.
game::PCComponent& AddComponentVariant(engine::SceneObject& table, const game::PCComponentConfig& model);

} // namespace content

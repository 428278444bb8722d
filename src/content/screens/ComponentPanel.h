#pragma once

namespace engine {
class SceneObject;
} // namespace engine

namespace game {
class Table;
} // namespace game

namespace content {

/// Lists the table's components and its rate on a board 1 m wide and 0.62 m high. It is centred on `holder`, and read
/// by someone who looks along the holder's forward axis.
void AddComponentPanel(game::Table& table, engine::SceneObject& holder);

} // namespace content

#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The tables, "Table 1" to "Table 8", with their manager and the videos for their screens.
void AddTables(engine::Scene& scene);

} // namespace content

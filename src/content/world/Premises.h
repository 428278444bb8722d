#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Everything that stands still: the club's room and furnishings, the street, their light, and what the navigation
/// mesh is built from.
void AddPremises(engine::Scene& scene);

} // namespace content

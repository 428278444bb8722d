#pragma once

namespace engine {
class CanvasGroup;
class Scene;
} // namespace engine

namespace content {

/// The instructor's panel and the button pulse. Returns the group of the whole screen.
engine::CanvasGroup& AddInstructorScreen(engine::Scene& scene);

} // namespace content

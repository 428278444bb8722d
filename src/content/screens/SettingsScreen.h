#pragma once

#include "engine/scene/Event.h"

namespace engine {
class Scene;
}

namespace content {

/// Music, effects, haptics and language. Returns what opens it.
engine::Action AddSettings(engine::Scene& scene);

} // namespace content

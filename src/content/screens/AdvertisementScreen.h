#pragma once

#include "engine/scene/Event.h"

namespace engine {
class SceneObject;
}

namespace content {

/// The test card that stands in for an advertisement; see `engine::AdvertisementCard`.
void BuildAdvertisementScreen(engine::SceneObject& root, engine::Action close, engine::Action click);

} // namespace content

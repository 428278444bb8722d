#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/System.h"

namespace engine {

class SceneObject;

/// What `LocalAdvertising` shows in this scene: `scene.GetSystem<AdvertisementCard>().build = ...`.
struct AdvertisementCard : System {
    /// Builds the card on an inactive object. Its close button calls `close`, and a tap on the rest `click`. Game
    /// time stands still while it shows, so only the UI runs.
    std::function<void(SceneObject& root, Action close, Action click)> build;
};

} // namespace engine

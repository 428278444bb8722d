#pragma once

namespace engine {
class SceneObject;
}

namespace game {

/// Moves what the player holds to the layer that is drawn over the world, and back.
class LayerController {
public:
    static const int OnHandLayer;

    static void SetLayerRecursively(engine::SceneObject& obj, int layer);
};

} // namespace game

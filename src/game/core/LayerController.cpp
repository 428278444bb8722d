/*
 * Puts an object on a layer together with its whole subtree, each parent being set before its
 * children.
 */
#include "game/core/LayerController.h"

#include "engine/scene/SceneObject.h"

namespace game {

const int LayerController::OnHandLayer = engine::ON_HAND_LAYER;

void LayerController::SetLayerRecursively(engine::SceneObject& obj, int layer) {
    obj.SetLayer(layer);
    for (engine::SceneObject* child : obj.Children()) {
        SetLayerRecursively(*child, layer);
    }
}

} // namespace game

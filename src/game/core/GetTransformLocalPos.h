#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace game {

/// A designer's notepad: collects the local positions of objects placed by hand, for a product's slot layout.
class GetTransformLocalPos : public engine::Component {
public:
    // Set by the scene.
    std::vector<engine::Ref<engine::SceneObject>> tranform;

    std::vector<engine::Vec3> pos;

    /// Call it after changing the list.
    void OnValuesChanged() {
        for (const engine::SceneObject* object : tranform) {
            pos.push_back(object->LocalPosition());
        }
    }
};

} // namespace game

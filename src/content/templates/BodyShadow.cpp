/*
 * Follows the hips in LateUpdate, within the parent that both share.
 */
#include "content/templates/BodyShadow.h"

#include "engine/scene/SceneObject.h"

namespace content {

void BodyShadow::LateUpdate() {
    Object().SetLocalPosition(engine::Flattened(_hips->LocalPosition()));
}

} // namespace content

/*
 * Treats a disabled group as none, so callers need one null check; walking the hierarchy is left
 * to them.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {

const CanvasGroup* CanvasGroup::InForceOn(const SceneObject& object) {
    const CanvasGroup* group = object.Find<CanvasGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

} // namespace engine

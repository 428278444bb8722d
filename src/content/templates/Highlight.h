#pragma once

#include "engine/render/Outline.h"
#include "engine/scene/SceneObject.h"

namespace content {

/// The outline of something that the player can point at. It starts switched off.
inline engine::Outline& AddHighlight(engine::SceneObject& object) {
    auto& outline = object.Add<engine::Outline>();
    outline.SetEnabled(false);
    return outline;
}

} // namespace content

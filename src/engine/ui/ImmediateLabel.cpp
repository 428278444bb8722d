/*
 * Hands the label to the scene's CanvasSystem, which shows it from its next step.
 */
#include "engine/ui/ImmediateLabel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

void DrawImmediateLabel(Scene& scene, ImmediateLabel label) {
    scene.GetSystem<CanvasSystem>().AddImmediateLabel(std::move(label));
}

} // namespace engine

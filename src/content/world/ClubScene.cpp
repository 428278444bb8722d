#include "content/world/ClubScene.h"

#include "engine/scene/Scene.h"

namespace content {

void BuildClubScene(engine::Scene& scene) {
    scene.AddObject("Club");
}

} // namespace content

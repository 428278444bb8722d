#include "content/world/ClubScene.h"

#include "content/world/Premises.h"
#include "content/world/Solidity.h"
#include "engine/scene/Scene.h"

namespace content {

void BuildClubScene(engine::Scene& scene) {
    SetLayerSolidity(scene);
    AddPremises(scene);
}

} // namespace content

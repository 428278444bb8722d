/*
 * Registers the obstacle with the scene's crowd while it is enabled, and keeps the slot that
 * removal needs.
 */
#include "engine/navigation/NavigationObstacle.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace engine {

bool NavigationObstacle::IsFirm() const {
    const auto* character = Object().Find<CharacterController>();
    return character && !character->IsRunning();
}

void NavigationObstacle::OnEnable() {
    _slot = GetCrowd().Add(*this);
}

void NavigationObstacle::OnDisable() {
    if (_slot) {
        // The exchange empties `_slot`, so that a second disable finds nothing to remove.
        GetCrowd().Remove(*std::exchange(_slot, std::nullopt));
    }
}

Crowd& NavigationObstacle::GetCrowd() const {
    return GetScene().GetSystem<Navigation>().GetCrowd();
}

} // namespace engine

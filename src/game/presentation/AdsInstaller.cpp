/*
 * Adds a new object with an AdsManager to the scene and binds that component.
 */
#include "game/presentation/AdsInstaller.h"

#include "engine/scene/Scene.h"
#include "game/presentation/AdsManager.h"

namespace game {

void AdsInstaller::InstallBindings(engine::Injector& injector) {
    injector.Bind(GetScene().AddObject("AdsManager").Add<AdsManager>());
}

} // namespace game

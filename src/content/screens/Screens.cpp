/*
 * Adds the notices, the frame counter, the settings and the HUD to the scene, and tells the
 * advertisement card how to build its screen.
 */
#include "content/screens/Screens.h"

#include "content/screens/AdvertisementScreen.h"
#include "content/screens/Notices.h"
#include "content/screens/SettingsScreen.h"
#include "engine/device/AdvertisementCard.h"
#include "engine/scene/Scene.h"
#include "game/presentation/FPSCounter.h"

namespace content {

HudParts AddScreens(engine::Scene& scene) {
    AddTargetIndicator(scene);
    AddMoneyPopups(scene);
    AddToast(scene);
    scene.AddObject("FPSCounter").Add<game::FPSCounter>();
    scene.GetSystem<engine::AdvertisementCard>().build = BuildAdvertisementScreen;
    // The settings come first because the HUD needs the action that opens them.
    return AddHud(scene, AddSettings(scene));
}

} // namespace content

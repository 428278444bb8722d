/*
 * Assembles the one scene by calling a builder for each part, and carries the few objects that one
 * part needs from another. The screens come before the managers and the player because these are
 * given the money label and the crosshair, and the shop comes before the tutorial because the
 * tutorial is given its window.
 */
#include "content/world/ClubScene.h"

#include "content/screens/Checkout.h"
#include "content/screens/ReservationDialogue.h"
#include "content/screens/Screens.h"
#include "content/world/Crowds.h"
#include "content/world/Managers.h"
#include "content/world/Player.h"
#include "content/world/Premises.h"
#include "content/world/Shop.h"
#include "content/world/Solidity.h"
#include "content/world/Stockroom.h"
#include "content/world/Tables.h"
#include "content/world/Tutorial.h"
#include "content/world/Upkeep.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"

namespace content {

void BuildClubScene(engine::Scene& scene) {
    SetLayerSolidity(scene);
    const HudParts hud = AddScreens(scene);
    AddManagers(scene, hud.moneyText);
    AddPlayer(scene, hud.crosshair);

    AddPremises(scene);
    AddTables(scene);
    AddStockroom(scene);
    AddUpkeep(scene);
    const ShopWindow shop = AddShop(scene);

    AddCrowds(scene);
    AddReservationDialogue(scene);
    AddCheckout(scene);

    // Last, so that it looks at its step after the player has acted in that frame.
    AddTutorial(scene, shop);
    // Runs after the calls that add ground and obstacles, since the mesh is built from the sources
    // they have left in the scene.
    scene.GetSystem<engine::Navigation>().Build();
}

} // namespace content

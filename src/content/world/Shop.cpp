/*
 * Builds the online shop on one object: its manager, and children that mark the seat, the exit and
 * the delivery spots. The screen comes last because it is given the manager, which by then has its
 * components, sounds and places. The screen's window is passed back to the caller.
 */
#include "content/world/Shop.h"

#include "content/catalogue/Components.h"
#include "content/catalogue/Sounds.h"
#include "content/screens/SaleDialogue.h"
#include "content/world/Layout.h"
#include "engine/scene/Scene.h"
#include "game/shop/OnlineShopManager.h"

namespace content {

ShopWindow AddShop(engine::Scene& scene) {
    engine::SceneObject& root = scene.AddObject("Online shop");
    const auto mark = [&](std::string name, const layout::Pose& pose) -> engine::SceneObject& {
        return root.AddChild(std::move(name), pose.position, pose.Euler());
    };

    auto& manager = root.Add<game::OnlineShopManager>();
    manager._enterPos = mark("Shop seat", layout::SHOP_ENTER);
    manager._exitPos = mark("Shop exit", layout::SHOP_EXIT);
    manager._allPcConfigs = AllComponents();
    manager._openShop = sounds::SHOP_OPEN;
    manager._closeShop = sounds::SHOP_CLOSE;
    // The layout lists the spots in the order they are filled, so they have to be added in that
    // order.
    for (const layout::Pose& pose : layout::COMPONENT_DELIVERIES) {
        manager._boxPcComponentSpawnPosition.emplace_back(mark("Component delivery spot", pose));
    }
    for (const layout::Pose& pose : layout::PRODUCT_DELIVERIES) {
        manager._boxProductSpawnPosition.emplace_back(mark("Product delivery spot", pose));
    }

    AddSaleDialogue(scene);
    return AddShopScreen(scene, manager);
}

} // namespace content

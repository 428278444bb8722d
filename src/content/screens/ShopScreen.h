#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class CanvasGroup;
class Image;
class Scene;
class SceneObject;
class ScrollView;
} // namespace engine

namespace game {
class OnlineShopManager;
} // namespace game

namespace content {

/// What the tutorial needs of the shop's window.
struct ShopWindow {
    engine::Ref<engine::Image> monitorTab;
    engine::Ref<engine::Image> keyboardTab;
    engine::Ref<engine::Image> mouseTab;
    engine::Ref<engine::Image> chairTab;
    engine::Ref<engine::Image> productsTab;
    engine::Ref<engine::Image> closeButton;
    std::vector<engine::Ref<engine::ScrollView>> offerLists;

    /// Holds the two overlays, which start inactive.
    engine::Ref<engine::CanvasGroup> tutorialLayer;
    /// Leaves only the top row's buy button free.
    engine::Ref<engine::SceneObject> blockAllButTopOffer;
    /// Covers the offers, and leaves the tabs and the close button free.
    engine::Ref<engine::SceneObject> blockOffers;
};

/// Builds the window, and gives the manager its tabs and the templates of their rows.
ShopWindow AddShopScreen(engine::Scene& scene, game::OnlineShopManager& manager);

} // namespace content

#pragma once

#include "engine/scene/Component.h"
#include "game/goods/BoxStates.h"

#include <string_view>

namespace game {

class BoxBase;
class BoxCreator;
class OnlineShopManager;
class ProductsManager;

/// Keeps the delivery boxes that are not used up yet across restarts.
class BoxSaveSystem : public engine::Component {
public:
    static constexpr std::string_view BOX_PC_COMPONENT_SAVE_FILE = "BoxPcComponent";
    static constexpr std::string_view BOX_PRODUCT_SAVE_FILE = "BoxProduct";

    // Set by the scene.
    // The corners of the world. A box that was saved outside them comes back on a delivery spot.
    engine::Vec3 _worldMin{-50, -1, -50};
    engine::Vec3 _worldMax{50, 20, 50};

    /// The two managers have the catalogues and the delivery spots.
    void Construct(BoxCreator& boxCreator, ProductsManager& productsManager, OnlineShopManager& onlineShopManager);

    /// The tracked boxes that are not used up, oldest first; a carried one and emptied ones too.
    std::vector<BoxBase*> LooseBoxes() const;

    void AddBox(BoxBase& box);
    void RemoveBox(BoxBase& box);
    void LoadBoxes();
    void SaveBoxes();
    static std::filesystem::path GetSaveFilePath(std::string_view name);

private:
    void OnCreate() override;
    void OnStart() override { LoadBoxes(); }
    void OnDestroy() override;

    void LoadProductBoxes();
    void LoadPcComponentBoxes();

    engine::Ref<BoxCreator> _boxCreator;
    engine::Ref<ProductsManager> _productsManager;
    engine::Ref<OnlineShopManager> _onlineShopManager;
    std::vector<engine::Ref<BoxBase>> _boxList;
    std::vector<BoxProductState> _boxProductStateList;
    std::vector<BoxPcComponentState> _boxPcCompoentnStateList;
};

} // namespace game

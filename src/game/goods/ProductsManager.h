#pragma once

#include "engine/scene/Component.h"
#include "game/goods/ShelfState.h"

#include <string_view>

namespace game {

class ShelfContainer;

/// Owns the product catalogue and the list of shelves, and keeps the shelves' stock across restarts.
class ProductsManager : public engine::Component {
public:
    // Set by the scene.
    std::vector<const ProductData*> _allProductsDataInspector;
    /// The order gives each shelf its index in the save file.
    std::vector<engine::Ref<ShelfContainer>> shelves;

    const std::vector<const ProductData*>& AllProductsData() const { return _allProductsDataInspector; }
    /// By its translated name.
    const ProductData* GetProductDataByName(std::string_view name) const;

    void SaveRackState();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoadRackState();

    std::vector<ShelfState> _shelvesState;
};

} // namespace game

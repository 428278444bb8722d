/*
 * Restores the shelves' stock in OnStart and writes it out each time SaveManager raises OnSave, to
 * which the manager is subscribed from OnCreate to OnDestroy. Saved entries are matched to shelves
 * by position in the list, so reordering that list moves the stock to other shelves.
 */
#include "game/goods/ProductsManager.h"

#include "engine/storage/DataFolder.h"
#include "game/core/SaveManager.h"
#include "game/goods/ShelfContainer.h"

#include <algorithm>

namespace game {

namespace {

std::filesystem::path RackSavePath() {
    return engine::DataFolder::PathOf("rackSaver.json");
}

} // namespace

void ProductsManager::OnCreate() {
    SaveManager::OnSave.Add(this, &ProductsManager::SaveRackState);
}

void ProductsManager::OnStart() {
    LoadRackState();
    // Loading sets the shelves' fields directly, so each placement counter must be brought level
    // afterwards, or the next product would be sent to a taken slot.
    for (ShelfContainer* shelf : shelves) {
        if (shelf) {
            shelf->UpdateInformation();
            shelf->ResetPlacementCounter();
        }
    }
}

void ProductsManager::OnDestroy() {
    SaveManager::OnSave.Remove(this);
}

const ProductData* ProductsManager::GetProductDataByName(std::string_view name) const {
    const auto product = std::ranges::find(_allProductsDataInspector, name, &ProductData::ProductName);
    return name != "Null" && product != _allProductsDataInspector.end() ? *product : nullptr;
}

void ProductsManager::SaveRackState() {
    _shelvesState.clear();
    for (int index = 0; index < std::ssize(shelves); ++index) {
        // A null shelf is left out, yet the others keep their own index.
        if (const ShelfContainer* shelf = shelves[index]) {
            _shelvesState.push_back({index, shelf->StockedProduct(), shelf->StockedQuantity()});
        }
    }
    // With no shelf to record, the earlier file stays as it is.
    if (!_shelvesState.empty()) {
        ShelfStateList{_shelvesState}.Write(RackSavePath());
    }
}

void ProductsManager::LoadRackState() {
    const ShelfStateList saved = ShelfStateList::Read(RackSavePath(), AllProductsData());
    for (const ShelfState& state : saved.shelvesState) {
        // Read drops negative indices, so only the upper bound is checked.
        if (ShelfContainer* shelf = state.ShelvIndex < std::ssize(shelves) ? shelves[state.ShelvIndex] : nullptr) {
            shelf->productData = state.Data;
            shelf->productQuantity = state.ProductQuantity;
        }
    }
}

} // namespace game

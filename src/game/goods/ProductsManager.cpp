#include "game/goods/ProductsManager.h"

#include "engine/storage/DataFolder.h"
#include "game/core/SaveManager.h"
#include "game/data/AssetReference.h"
#include "game/goods/ShelfContainer.h"

namespace game {

using engine::Json;
using engine::Member;

namespace {

constexpr std::string_view RACK_SAVE_FILE = "rackSaver.json";

} // namespace

void ProductsManager::OnCreate() {
    SaveManager::OnSave.Add(this, &ProductsManager::SaveRackState);
}

void ProductsManager::OnStart() {
    LoadRackState();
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

void ProductsManager::SaveRackState() const {
    Json shelvesState = Json::array();
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        if (const ShelfContainer* shelf = shelves[index]) {
            shelvesState.push_back({{"ShelvIndex", index},
                                    {"Data", AssetReference(shelf->StockedProduct())},
                                    {"ProductQuantity", shelf->StockedQuantity()}});
        }
    }
    if (!shelvesState.empty()) {
        engine::WriteJsonFile(engine::DataFolder::PathOf(RACK_SAVE_FILE), {{"shelvesState", shelvesState}},
                              engine::JsonStyle::Compact);
    }
}

void ProductsManager::LoadRackState() {
    engine::ReadJsonFile(engine::DataFolder::PathOf(RACK_SAVE_FILE), [this](const Json& root) {
        for (const Json& state : engine::ArrayMember(root, "shelvesState")) {
            const int index = engine::AsInt(Member(state, "ShelvIndex")).value_or(-1);
            const int quantity = engine::AsInt(Member(state, "ProductQuantity")).value_or(0);
            const ProductData* product = ReferencedAsset(Member(state, "Data"), AllProductsData());
            if (index < 0) {
                engine::Log::Warning("{}: skipped an entry that names no shelf", RACK_SAVE_FILE);
            } else if (quantity > 0 && !product) {
                engine::Log::Warning("{}: skipped shelf {}, whose product is unknown", RACK_SAVE_FILE, index);
            } else if (index < std::ssize(shelves) && shelves[index]) {
                ShelfContainer& shelf = *shelves[index];
                shelf.productData = quantity > 0 ? product : nullptr;
                shelf.productQuantity = quantity > 0 ? std::min(quantity, product->Capacity(ContainerType::Shelf)) : 0;
            }
        }
    });
}

} // namespace game

#include "game/goods/ShelfState.h"

#include "engine/scene/Log.h"
#include "game/data/AssetReference.h"
#include "game/data/ProductData.h"

namespace game {

using engine::Json;
using engine::Log;
using engine::Member;

ShelfStateList ShelfStateList::Read(const std::filesystem::path& path,
                                    const std::vector<const ProductData*>& catalogue) {
    ShelfStateList list;
    engine::ReadJsonFile(path, [&](const Json& root) {
        for (const Json& entry : engine::ArrayMember(root, "shelvesState")) {
            const int index = engine::AsInt(Member(entry, "ShelvIndex")).value_or(-1);
            const ProductData* product = ReferencedAsset(Member(entry, "Data"), catalogue);
            const int quantity = engine::AsInt(Member(entry, "ProductQuantity")).value_or(0);
            if (index < 0) {
                Log::Warning("{}: skipped an entry that names no shelf", path.filename().string());
            } else if (quantity <= 0) {
                list.shelvesState.push_back({index, nullptr, 0});
            } else if (!product) {
                Log::Warning("{}: skipped shelf {}, whose product is unknown", path.filename().string(), index);
            } else {
                const int capacity = product->Capacity(ContainerType::Shelf);
                list.shelvesState.push_back({index, product, std::min(quantity, capacity)});
            }
        }
    });
    return list;
}

void ShelfStateList::Write(const std::filesystem::path& path) const {
    Json entries = Json::array();
    for (const ShelfState& state : shelvesState) {
        entries.push_back({{"ShelvIndex", state.ShelvIndex},
                           {"Data", AssetReference(state.Data)},
                           {"ProductQuantity", state.ProductQuantity}});
    }
    engine::WriteJsonFile(path, {{"shelvesState", entries}}, engine::JsonStyle::Compact);
}

} // namespace game

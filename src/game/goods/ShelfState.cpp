/*
 * Converts the shelves' stock to and from JSON. Read checks each entry and turns it into a state
 * that a shelf can take over directly; Write uses the same member names, so renaming one on a
 * single side would lose the saved stock.
 */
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
        int skipped = 0;
        for (const Json& entry : engine::ArrayMember(root, "shelvesState")) {
            // An index that is not an integer becomes -1 and is skipped below, while such a
            // quantity becomes 0, an empty shelf.
            const int index = engine::AsInt(Member(entry, "ShelvIndex")).value_or(-1);
            const ProductData* product = ReferencedAsset(Member(entry, "Data"), catalogue);
            const int quantity = engine::AsInt(Member(entry, "ProductQuantity")).value_or(0);
            // An unknown product matters only with stock: quantity 3 without a product is skipped,
            // quantity 0 is kept as an empty shelf.
            if (index < 0 || (quantity > 0 && !product)) {
                ++skipped;
            } else if (quantity <= 0) {
                list.shelvesState.push_back({index, nullptr, 0});
            } else {
                const int capacity = product->Capacity(ContainerType::Shelf);
                // A saved 20 of a product that fits 12 loads as 12.
                list.shelvesState.push_back({index, product, std::min(quantity, capacity)});
            }
        }
        // One line for the file, however many of its entries are spoilt.
        if (skipped > 0) {
            Log::Warning("{}: skipped {} of its entries, which name no shelf or no known product",
                         path.filename().string(), skipped);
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

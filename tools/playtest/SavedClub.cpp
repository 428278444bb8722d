/*
 * Writes a ready-made club as JSON files: one for the preferences, one for each table's components
 * and one for the shelves.
 */
#include "playtest/SavedClub.h"

#include "content/catalogue/Components.h"
#include "content/catalogue/Products.h"
#include "engine/storage/Json.h"

#include <fmt/core.h>

namespace playtest {

void SaveThrivingClub(const std::filesystem::path& dataFolder) {
    using engine::Json;
    // One entry for each table. The length also gives the table count in the preferences, so the
    // two cannot drift apart.
    constexpr std::array STARS{5, 4, 3, 5, 2, 4, 1, 5};
    const auto save = [&](const std::string& name, const Json& json) {
        engine::WriteJsonFile(dataFolder / name, json, engine::JsonStyle::Compact);
    };

    save("preferences.json", {{"Tutorial", 1}, {"WorkTableCount", STARS.size()}, {"Money", 486.5f}});
    for (std::size_t table = 0; table < STARS.size(); ++table) {
        Json installed;
        for (const game::ComponentType type : content::COMPONENT_TYPES) {
            installed.push_back(
                {{"typeString", game::ToString(type)}, {"configName", content::ComponentOf(type, STARS[table])._name}});
        }
        // File names count from 1: the first entry, with 5 stars throughout, goes to PcData1.json.
        save(fmt::format("PcData{}.json", table + 1), {{"installedComponents", installed}});
    }

    Json shelves;
    for (const game::ProductData* product : content::AllProducts()) {
        // The size is read before the entry is added, so the indices run 0, 1, 2 and so on, with
        // one full shelf for each product.
        shelves.push_back({{"ShelvIndex", shelves.size()},
                           {"Data", {{"instanceID", product->instanceID}}},
                           {"ProductQuantity", product->Capacity(game::ContainerType::Shelf)}});
    }
    save("rackSaver.json", {{"shelvesState", shelves}});
}

} // namespace playtest

/*
 * Converts a table's list of installed components to and from JSON, keeping just the type and the
 * model's name as text.
 */
#include "game/club/PCSaveData.h"

#include "engine/scene/Log.h"
#include "engine/storage/Json.h"

#include <stdexcept>

namespace game {

using engine::Json;
using engine::Member;

std::optional<PC::PCSaveData> PC::PCSaveData::Read(const std::filesystem::path& path) {
    std::optional<PCSaveData> data;
    const auto read = [&](const Json& root) {
        const Json& entries = Member(root, "installedComponents");
        if (!entries.is_array()) {
            throw std::runtime_error("Failed to deserialize PC save data");
        }
        // Set only after the shape check: an empty array gives a result with no entries, while a
        // list that is not an array gives no result.
        data.emplace();
        for (const Json& entry : entries) {
            data->installedComponents.push_back({engine::AsString(Member(entry, "typeString")).value_or(""),
                                                 engine::AsString(Member(entry, "configName")).value_or("")});
        }
    };
    if (engine::ReadJsonFile(path, read, "Error loading PC data: ") == engine::ReadResult::Missing) {
        engine::Log::Info("No saved PC data found.");
    }
    return data;
}

void PC::PCSaveData::Write(const std::filesystem::path& path) const {
    // Made an array from the start, so that an empty list is still written as one; `Read` refuses
    // anything else.
    Json entries = Json::array();
    for (const ComponentSaveData& component : installedComponents) {
        entries.push_back({{"typeString", component.typeString}, {"configName", component.configName}});
    }
    engine::WriteJsonFile(path, {{"installedComponents", entries}}, engine::JsonStyle::Indented,
                          "Error saving PC data: ");
}

} // namespace game

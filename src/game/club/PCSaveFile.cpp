// The part of `PC` that reads and writes its table's file.

#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "game/club/PC.h"
#include "game/club/PCComponent.h"
#include "game/club/Table.h"

namespace game {

using engine::Json;
using engine::Log;
using engine::Member;

// The path is worked out once and then kept, so the table needs its number before the first call
// that sets it. Table 3 gets PcData3.json, and a later change of number does not move the file.
// Until the PC has its table the path stays empty.
void PC::InitializeSavePath() {
    if (savePath.empty() && IsConstructed()) {
        savePath = engine::DataFolder::PathOf(fmt::format("PcData{}.json", _table->TableNumber()));
    }
}

void PC::SavePC() {
    InitializeSavePath();
    if (!IsConstructed()) {
        Log::Error("Cannot save PC: Components dictionary is null");
        return;
    }
    Json installedComponents = Json::array();
    for (const Slot& slot : _components) {
        // Empty slots are left out, so a PC with 2 of 5 slots filled writes 2 entries.
        if (slot.installed) {
            installedComponents.push_back(
                {{"typeString", ToString(slot.type)}, {"configName", slot.installed->Name()}});
        }
    }
    engine::WriteJsonFile(savePath, {{"installedComponents", installedComponents}}, engine::JsonStyle::Indented,
                          "Error saving PC data: ");
}

bool PC::LoadPC() {
    InitializeSavePath();
    const auto restore = [this](const Json& root) {
        const Json& installedComponents = Member(root, "installedComponents");
        if (!installedComponents.is_array()) {
            throw std::runtime_error("Failed to deserialize PC save data");
        }
        for (const Json& entry : installedComponents) {
            // An entry that matches nothing is passed over, and the load still counts as
            // successful.
            RestoreComponent(engine::AsString(Member(entry, "typeString")).value_or(""),
                             engine::AsString(Member(entry, "configName")).value_or(""));
        }
    };
    const engine::ReadResult result = engine::ReadJsonFile(savePath, restore, "Error loading PC data: ");
    if (result == engine::ReadResult::Missing) {
        Log::Info("No saved PC data found.");
    }
    if (result != engine::ReadResult::Read) {
        return false;
    }
    // Raised after the last entry, so that listeners get the slots as the whole file left them.
    // `OnReady` comes second, and only if no slot is still empty.
    OnActiveComponent.Raise(_components);
    if (IsWorking()) {
        OnReady.Raise();
    }
    Log::Info("PC data loaded successfully");
    return true;
}

// The type picks the slot, then the name picks the variant, and the first match wins. An unknown
// type, or one that this PC has no slot for, leaves the PC as it was.
void PC::RestoreComponent(std::string_view typeString, std::string_view configName) {
    const std::optional<ComponentType> type = ParseComponentType(typeString);
    const Slot* slot = type ? FindSlot(*type) : nullptr;
    if (!slot) {
        return;
    }
    // The file has the name in whichever language the game ran in when it was written.
    for (const PCComponent* variant : slot->variants) {
        if (variant && variant->ComponentConfig()->IsNamedInAnyLanguage(configName)) {
            AddConfigInternal(variant->ComponentConfig());
            return;
        }
    }
}

} // namespace game

/*
 * Keeps one slot for each component type, with the variants that can appear there and the config
 * installed, if any. Construct builds the slots, fills them from the save file or else from the
 * defaults, and then brings the scene objects and the hourly rate into line. Later changes go
 * through AddConfig and RemoveConfig, which raise events for listeners and leave writing the file
 * to SavePC.
 */
#include "game/club/PC.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/club/PCComponent.h"
#include "game/club/PCSaveData.h"
#include "game/club/Table.h"
#include "game/core/Rounding.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/MessageManager.h"

#include <algorithm>

namespace game {

using engine::Log;

void PC::Construct(Table& table, MessageManager& messageManager) {
    _table = table;
    _messageManager = messageManager;
    for (const ComponentInfo& info : _componentInfos) {
        // The first entry of a type wins; the variants of a later one are neither kept nor
        // subscribed to.
        if (FindSlot(info.Type)) {
            Log::Error("Component type {} already exist", ToString(info.Type));
            continue;
        }
        _components.push_back({info.Type, info.Components});
        SubscribeOnSell(info.Components);
    }
    // The defaults serve only when no save could be read. A slot that was saved empty stays empty,
    // so a default part that was removed does not come back.
    if (!LoadPC()) {
        for (const ComponentInfo& info : _componentInfos) {
            if (info.DefaultConfig) {
                AddConfigInternal(info.DefaultConfig);
            }
        }
    }
    ActivateComponents();
}

bool PC::IsWorking() const {
    return IsConstructed() && std::ranges::all_of(_components, &Slot::installed);
}

const PCComponentConfig* PC::GetConfigFromType(ComponentType type) const {
    const auto slot = std::ranges::find(_components, type, &Slot::type);
    if (slot != _components.end()) {
        return slot->installed;
    }
    // Before the slots are built a missing type is expected, so it is no error then.
    if (IsConstructed()) {
        Log::Error("Type {} not found in GetConfigFromType", ToString(type));
    }
    return nullptr;
}

// Installs into an empty slot only. When the config is refused, `onComplete` is not called.
void PC::AddConfig(const PCComponentConfig* config, const engine::Action& onComplete) {
    const Slot* slot = RequireSlot(config);
    if (!slot) {
        return;
    }
    if (slot->installed) {
        _messageManager->DisplayCustomMessage(PCComponentConfig::GetComponentTypeName(slot->type) + " " +
                                                  LocalizationManager::GetTranslate("Text_AlreadyInstalledPC_Key"),
                                              engine::colors::YELLOW);
        return;
    }
    // Brought up to date before the event, so listeners find the new total. ActivateComponents
    // sums it again from the slots.
    _totalHourlyRate = RoundToTenths(_totalHourlyRate + config->HourlyRate());
    AddConfigInternal(config);
    OnActiveComponent.Raise(_components);
    if (PCComponent* variant = GetComponentFromConfig(*config)) {
        // ShowGhostComponent may have left the ghost look on this variant.
        variant->SetGhostMaterial(false);
        variant->MoveAnimation();
    }
    ActivateComponents();
    // The slot was empty until now, so this is the moment when the last gap closes.
    if (IsWorking()) {
        OnReady.Raise();
    }
    if (onComplete) {
        onComplete();
    }
}

// Also reached from a variant's own OnRemoveComponent event.
void PC::RemoveConfig(const PCComponentConfig* config) {
    Slot* slot = RequireSlot(config);
    if (!slot) {
        return;
    }
    _totalHourlyRate = RoundToTenths(_totalHourlyRate - config->HourlyRate());
    slot->installed = nullptr;
    // With one slot empty the machine no longer works, so the indicators of the remaining parts go
    // out. The slot is cleared first, which keeps the removed part out of this loop.
    for (const Slot& other : _components) {
        if (PCComponent* variant = other.installed ? GetComponentFromConfig(*other.installed) : nullptr) {
            variant->SetActiveIndicator(false);
        }
    }
    if (PCComponent* variant = GetComponentFromConfig(*config)) {
        variant->ScaleAnimation(false);
    }
    OnActiveComponent.Raise(_components);
}

// Previews a part in an empty slot; when the slot is filled nothing happens.
void PC::ShowGhostComponent(const PCComponentConfig* config, bool active) {
    if (!config) {
        return;
    }
    const Slot* slot = FindSlot(config->componentType());
    if (!slot) {
        Log::Warning("Type {} not found in components", ToString(config->componentType()));
    } else if (PCComponent* variant = slot->installed ? nullptr : GetComponentFromConfig(*config)) {
        variant->ScaleAnimation(active);
        variant->SetGhostMaterial(true);
    }
}

void PC::ReActivateComponent(ComponentType type) {
    const Slot* slot = FindSlot(type);
    if (!slot) {
        return;
    }
    for (PCComponent* variant : slot->variants) {
        if (!variant) {
            continue;
        }
        // Each variant is switched off first, so the installed one is enabled afresh even if it
        // was already showing.
        variant->Object().SetActive(false);
        if (variant->Shows(slot->installed)) {
            variant->Object().SetActive(true);
            variant->SetTable(*_table);
            // Depends on all the slots, so a change in one calls for a refresh of every slot.
            variant->SetActiveIndicator(IsWorking());
        }
    }
}

void PC::ReActivateAllComponents() {
    for (const Slot& slot : _components) {
        ReActivateComponent(slot.type);
    }
}

// False only when there is no readable save. Entries that are not known are counted and skipped,
// and the load still succeeds.
bool PC::LoadPC() {
    InitializeSavePath();
    const std::optional<PCSaveData> data = PCSaveData::Read(savePath);
    if (!data) {
        return false;
    }
    const auto skipped = std::ranges::count_if(data->installedComponents, [this](const auto& component) {
        return !RestoreComponent(component.typeString, component.configName);
    });
    engine::WarnOfSkippedEntries(savePath, skipped, "a component that is not known", "components that are not known");
    // Construct calls this, so a listener must be added before then to hear these events.
    OnActiveComponent.Raise(_components);
    if (IsWorking()) {
        OnReady.Raise();
    }
    Log::Info("PC data loaded successfully");
    return true;
}

void PC::SavePC() {
    InitializeSavePath();
    if (!IsConstructed()) {
        Log::Error("Cannot save PC: Components dictionary is null");
        return;
    }
    PCSaveData data;
    // Empty slots are not written; on loading, a type without an entry is simply left empty.
    for (const Slot& slot : _components) {
        if (slot.installed) {
            data.installedComponents.push_back({ToString(slot.type), slot.installed->Name()});
        }
    }
    data.Write(savePath);
}

void PC::InitializeSavePath() {
    // Made once, at first need, and then kept. Table 3 gets "PcData3.json", so each table number
    // has its own file.
    if (savePath.empty() && IsConstructed()) {
        savePath = engine::DataFolder::PathOf(fmt::format("PcData{}.json", _table->TableNumber()));
    }
}

// The result points into `_components` and must not be held while slots are being added. A missing
// type gives null without a log entry; RequireSlot adds that.
PC::Slot* PC::FindSlot(ComponentType type) {
    const auto slot = std::ranges::find(_components, type, &Slot::type);
    return slot != _components.end() ? &*slot : nullptr;
}

PC::Slot* PC::RequireSlot(const PCComponentConfig* config) {
    if (!config) {
        Log::Error("Config is null");
        return nullptr;
    }
    Slot* slot = FindSlot(config->componentType());
    if (!slot) {
        Log::Error("Type {} not found in components", ToString(config->componentType()));
    }
    return slot;
}

void PC::SubscribeOnSell(const std::vector<engine::Ref<PCComponent>>& variants) {
    for (PCComponent* variant : variants) {
        if (variant) {
            // The table goes along with the handler, so Construct has to set `_table` before
            // subscribing.
            variant->OnRemoveComponent.Add(_table, [this](const PCComponentConfig* config) { RemoveConfig(config); });
        }
    }
}

// Changes the slot alone, with no event, no visuals and no rate. Its callers have
// ActivateComponents run afterwards.
void PC::AddConfigInternal(const PCComponentConfig* config) {
    if (Slot* slot = RequireSlot(config)) {
        slot->installed = config;
    }
}

void PC::ActivateComponents() {
    ReActivateAllComponents();
    // Summed anew from the slots, so rounding errors from single additions and removals do not
    // build up.
    float sum = 0;
    for (const Slot& slot : _components) {
        sum += slot.installed ? slot.installed->HourlyRate() : 0;
    }
    _totalHourlyRate = RoundToTenths(sum);
}

// Searches the variants of every slot, installed or not, and logs an error when none shows the
// config.
PCComponent* PC::GetComponentFromConfig(const PCComponentConfig& config) const {
    for (const Slot& slot : _components) {
        for (PCComponent* variant : slot.variants) {
            if (variant && variant->Shows(&config)) {
                return variant;
            }
        }
    }
    Log::Error("Component with name {} not found", config.Name());
    return nullptr;
}

bool PC::RestoreComponent(std::string_view typeString, std::string_view configName) {
    const std::optional<ComponentType> type = ParseComponentType(typeString);
    const Slot* slot = type ? FindSlot(*type) : nullptr;
    if (slot) {
        for (const PCComponent* variant : slot->variants) {
            // The name may have been saved under another language than the present one. The config
            // is taken from the variant, so only a part that has a variant in this slot can be
            // restored.
            if (variant && variant->ComponentConfig()->IsNamedInAnyLanguage(configName)) {
                AddConfigInternal(variant->ComponentConfig());
                return true;
            }
        }
    }
    return false;
}

} // namespace game

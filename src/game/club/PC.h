#pragma once

#include "engine/scene/Event.h"
#include "game/data/PCComponentConfig.h"

#include <filesystem>

namespace game {

class MessageManager;
class PCComponent;
class Table;

/// A table's computer: one slot for each type of component. It works when every slot is filled.
class PC {
public:
    /// A slot as the scene describes it.
    struct ComponentInfo {
        ComponentType Type = ComponentType::Monitor;
        /// One variant for every model that can stand in the slot.
        std::vector<engine::Ref<PCComponent>> Components;
        /// Installed when the table has no save file.
        const PCComponentConfig* DefaultConfig = nullptr;
    };

    struct PCSaveData;

    struct Slot {
        ComponentType type;
        std::vector<engine::Ref<PCComponent>> variants;
        const PCComponentConfig* installed = nullptr;
    };
    using Slots = std::vector<Slot>;

    // Set by the scene.
    std::vector<ComponentInfo> _componentInfos;

    /// Raised when the PC works after an install or a restore.
    engine::Event<> OnReady;
    /// Raised when what is installed has changed.
    engine::Event<const Slots&> OnActiveComponent;

    /// Builds the slots, and fills them from the table's save file or with the defaults.
    void Construct(Table& table, MessageManager& messageManager);

    /// In the scene's order; there are none until the table is first shown.
    const Slots& Components() const { return _components; }
    bool IsWorking() const;
    /// Dollars an hour, in tenths.
    float TotalHourlyRate() const { return _totalHourlyRate; }
    const PCComponentConfig* GetConfigFromType(ComponentType type) const;

    /// `onComplete` runs only when the install happened.
    void AddConfig(const PCComponentConfig* config, const engine::Action& onComplete);
    void RemoveConfig(const PCComponentConfig* config);
    void ShowGhostComponent(const PCComponentConfig* config, bool active);
    /// Shows the installed model's variant alone, and brings its screen up to date.
    void ReActivateComponent(ComponentType type);
    void ReActivateAllComponents();

    /// False when there is no file or it cannot be read.
    bool LoadPC();
    void SavePC();
    void InitializeSavePath();

private:
    bool IsConstructed() const { return _table != nullptr; }
    Slot* FindSlot(ComponentType type);
    /// The slot that the model fits; logs why there is none.
    Slot* RequireSlot(const PCComponentConfig* config);
    void SubscribeOnSell(const std::vector<engine::Ref<PCComponent>>& variants);
    void AddConfigInternal(const PCComponentConfig* config);
    void ActivateComponents();
    PCComponent* GetComponentFromConfig(const PCComponentConfig& config) const;
    /// False when the entry names nothing that this PC can hold.
    bool RestoreComponent(std::string_view typeString, std::string_view configName);

    engine::Ref<MessageManager> _messageManager;
    engine::Ref<Table> _table;
    Slots _components;
    float _totalHourlyRate = 0;
    std::filesystem::path savePath;
};

} // namespace game

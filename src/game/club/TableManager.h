#pragma once

#include "engine/math/RandomGenerator.h"
#include "engine/scene/Component.h"

namespace game {

class Table;

/// Numbers the tables, unlocks the next one when every shown PC works, and finds a table for a customer.
/// It must be created before any table.
class TableManager : public engine::Component {
public:
    // Set by the scene.
    /// In unlocking order.
    std::vector<engine::Ref<Table>> _tables;

    int TableCount() const { return static_cast<int>(_tables.size()); }

    // Each of these gives none when there is no such table. An available one works and is neither taken nor dirty.
    Table* GetWorkingTable() const;
    Table* GetAvailableTable() const;
    Table* GetRandomAvailableTable();
    /// In any state.
    Table* GetRandomTable() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// The stored number of shown tables.
    static int _workTableCount();
    static void SetWorkTableCount(int count);
    void ActivateNextTable(Table* currentTable);
    bool CheckAllPreviousPcWorking() const;

    engine::RandomGenerator _randomTable{0};
};

} // namespace game

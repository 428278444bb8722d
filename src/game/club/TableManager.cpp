/*
 * Shows the first tables of the list, as many as a stored count says. When a PC starts working,
 * ActivateNextTable checks that every table within the count works, and if so shows the one after
 * them and raises the count. The count is kept in the preferences and not in a field, so each step
 * reads it again.
 */
#include "game/club/TableManager.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "game/club/Table.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view WORK_TABLE_COUNT_KEY = "WorkTableCount";

// A null entry counts as not working, so the finders pass over it and CheckAllPreviousPcWorking
// fails on it.
bool IsWorking(const Table* table) {
    return table && table->PC().IsWorking();
}

bool IsAvailable(const Table* table) {
    return IsWorking(table) && !table->IsOccupied && !table->HasGarbage();
}

} // namespace

void TableManager::OnCreate() {
    if (_tables.empty()) {
        engine::Log::Error("Tables is not assigned!");
        SetEnabled(false);
        return;
    }
    _randomTable = engine::Random::Current().Fork();
    for (int index = 0; index < TableCount(); ++index) {
        if (Table* table = _tables[index]) {
            table->SetTableNumber(index + 1);
            table->Object().SetActive(index < _workTableCount());
        }
    }
}

void TableManager::OnEnable() {
    for (Table* table : _tables) {
        if (table) {
            table->OnPcStartedWorking.Add(this, [this](Table& working) { ActivateNextTable(&working); });
        } else {
            engine::Log::Error("Table in list is null!");
        }
    }
}

void TableManager::OnStart() {
    // Leaves a valid index for the call below: with 4 tables and a stored 4 the count drops to 3,
    // and _tables[3] is counted again if the first three work.
    if (_workTableCount() >= TableCount()) {
        SetWorkTableCount(TableCount() - 1);
    }
    ActivateNextTable(_tables[_workTableCount()]);
}

void TableManager::OnDisable() {
    for (Table* table : _tables) {
        if (table) {
            table->OnPcStartedWorking.Remove(this);
        }
    }
}

Table* TableManager::GetWorkingTable() const {
    const auto table = std::ranges::find_if(_tables, IsWorking);
    return table != _tables.end() ? table->Get() : nullptr;
}

Table* TableManager::GetAvailableTable() const {
    const auto table = std::ranges::find_if(_tables, IsAvailable);
    return table != _tables.end() ? table->Get() : nullptr;
}

Table* TableManager::GetRandomAvailableTable() {
    std::vector<Table*> available;
    std::ranges::copy_if(_tables, std::back_inserter(available), IsAvailable);
    return available.empty() ? nullptr : _randomTable.Pick(available);
}

Table* TableManager::GetRandomTable() const {
    return _tables.empty() ? nullptr : engine::Random::Current().Pick(_tables).Get();
}

int TableManager::_workTableCount() {
    // It is used as an index, and comes from a file.
    return std::max(engine::Preferences::Current().GetInt(WORK_TABLE_COUNT_KEY, 1), 0);
}

void TableManager::SetWorkTableCount(int count) {
    engine::Preferences::Current().SetInt(WORK_TABLE_COUNT_KEY, count);
}

void TableManager::ActivateNextTable(Table* currentTable) {
    const int count = _workTableCount();
    // currentTable is only tested for null; the table to show comes from the count.
    if (currentTable && CheckAllPreviousPcWorking() && count < TableCount()) {
        _tables[count]->Object().SetActive(true);
        SetWorkTableCount(count + 1);
    }
}

bool TableManager::CheckAllPreviousPcWorking() const {
    // The clamp keeps the end inside the list if the file holds too large a number. A count of 0
    // gives an empty range, for which all_of is true, so the first table can be unlocked.
    return std::all_of(_tables.begin(), _tables.begin() + std::clamp(_workTableCount(), 0, TableCount()), IsWorking);
}

} // namespace game

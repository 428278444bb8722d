/*
 * Keeps a table's component panel in step with its PC. The rows are indexed by type once, and each
 * change of the slots or of the language then fills them again. The listeners are held only while
 * the panel is enabled.
 */
#include "game/club/PCComponentsView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/club/Table.h"
#include "game/presentation/LocalizationManager.h"

namespace game {

using engine::Log;

void PCComponentsView::OnCreate() {
    if (!_table) {
        Log::Error("Table is not assigned!");
        SetEnabled(false);
        return;
    }
    for (const ComponentUI& row : _componentUIs) {
        // The map points into `_componentUIs`, so that vector must not change afterwards. Of two
        // rows for one type the first is kept.
        if (!_uiComponents.emplace(row.ComponentType, &row).second) {
            Log::Error("ComponentType {} already exist", ToString(row.ComponentType));
        }
    }
}

void PCComponentsView::OnEnable() {
    _table->PC().OnActiveComponent.Add(this, &PCComponentsView::Render);
    // A language change brings no slots with it, so the PC's current ones are rendered.
    LocalizationManager::OnLanguageChange.Add(this, [this] { Render(_table->PC().Components()); });
}

void PCComponentsView::OnDisable() {
    LocalizationManager::OnLanguageChange.Remove(this);
    if (_table) {
        _table->PC().OnActiveComponent.Remove(this);
    }
}

void PCComponentsView::Render(const PC::Slots& slots) {
    for (const PC::Slot& slot : slots) {
        if (const auto row = _uiComponents.find(slot.type); row != _uiComponents.end()) {
            // An empty slot passes null, so its row is updated as well.
            row->second->SetUI(slot.installed);
        } else {
            Log::Error("Type {} not found in UI components", ToString(slot.type));
        }
    }
    const PC& pc = _table->PC();
    _hourlyRateText->SetText(RateText("Text_TotalRate_Key", pc.TotalHourlyRate()));
    _hourlyRateText->Object().SetActive(pc.IsWorking());
    _hourlyRateIcon->Object().SetActive(pc.IsWorking());
}

} // namespace game

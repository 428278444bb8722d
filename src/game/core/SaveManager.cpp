#include "game/core/SaveManager.h"

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"

namespace game {

void SaveManager::Save() {
    OnSave.Raise();
    // The balance is a preference, and must reach the disk together with the goods it was spent on.
    engine::Preferences::Current().Save();
    engine::Log::Info("Сохраняем данные...");
}

void SaveManager::Update() {
    if (engine::Input::Current().WentDown(engine::Key::F10)) {
        Save();
    }
}

void SaveManager::OnPause(bool paused) {
    if (paused) {
        Save();
    }
}

} // namespace game

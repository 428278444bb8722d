/*
 * Flips the shared open state and repaints every label of the sign to match; once the day has
 * ended, a flip does nothing.
 */
#include "game/core/OpenCloseClub.h"

#include "engine/ui/Label.h"
#include "game/core/GameTimeManager.h"

namespace game {

void OpenCloseClub::ChangeState() {
    if (!GameTimeManager::IsDayEnded) {
        State = !State;
        Draw();
    }
}

void OpenCloseClub::Draw() {
    for (engine::Label* face : _text) {
        face->SetText(State ? "Open" : "Close");
        face->SetColor(State ? engine::colors::GREEN : engine::colors::RED);
    }
}

} // namespace game

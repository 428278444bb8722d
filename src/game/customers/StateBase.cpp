/*
 * Ties the component's enabled flag to being the current state: off at creation, on at entry, off
 * at exit.
 */
#include "game/customers/StateBase.h"

#include "engine/scene/SceneObject.h"

namespace game {

void StateBase::OnCreate() {
    SetEnabled(false);
}

void StateBase::Enter() {
    // Listeners are told before the state is enabled.
    onEnterState.Raise();
    SetEnabled(true);
    LogEntry();
}

void StateBase::Exit() {
    SetEnabled(false);
}

void StateBase::LogEntry() const {
    if (_debug) {
        engine::Log::Info("<color=green>{}</color> вошел в состояние <color=gray>{}</color>", Object().Name(),
                          TypeName());
    }
}

} // namespace game

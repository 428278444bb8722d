/*
 * Keeps a component's callbacks in step with its flag and its object's activity. Refresh compares
 * the wanted state with the current one and calls back only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The parameters are taken by value because the coroutine outlives the call that made it.
Routine CallLater(float seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

} // namespace

Scene& Component::GetScene() const {
    return _object->GetScene();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) {
        Refresh();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive()) {
        return {};
    }
    return GetScene().GetSystem<RoutineRunner>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::Refresh() {
    if (!_created && _object->IsActive()) {
        // Set before the callback, so that a SetEnabled inside OnCreate does not create it twice.
        _created = true;
        OnCreate();
    }
    // Worked out after OnCreate, which may have changed the flag.
    const bool shouldRun = _enabled && _object->IsActive();
    if (shouldRun == _running) {
        return;
    }
    _running = shouldRun;
    if (_running) {
        GetScene().OnComponentEnabled(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace engine

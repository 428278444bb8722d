#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Injector;
class Scene;
class SceneObject;

/// A piece of behaviour on a scene object.
///
/// Its life: `Construct` (injection, also while its object is inactive; any public method of that name is found, see
/// `Injector`), `OnCreate` and `OnEnable` (inside the call that first activates its object), `OnStart` (once, before
/// its first `Update`), `Update` and `LateUpdate` while it is running, `OnDisable`, and `OnDestroy` if it was created.
class Component : public Entity {
public:
    SceneObject& Object() const { return *_object; }
    Scene& GetScene() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const { return _running; }

    /// Runs the routine up to its first wait. It goes on while the component is disabled, and ends when the object
    /// is deactivated or destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits and then calls `action`.
    RoutineHandle After(float seconds, Action action);

private:
    friend class Injector;
    friend class Scene;
    friend class SceneObject;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // A component that does not override these two is asked once and then left off the frame's lists.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}

    /// Makes the callbacks that bring the component in line with its flag and its object.
    void Refresh();

    SceneObject* _object = nullptr;
    void (*_inject)(Component&, Injector&) = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

} // namespace engine

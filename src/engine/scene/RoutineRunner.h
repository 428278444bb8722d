/*
 * Holds the started coroutines in shared records. The runner's list owns them and a RoutineHandle
 * has only a weak pointer, so a handle goes stale once Step has dropped its record.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    long suspendedInFrame = 0;
    bool ended = false;
};

/// Resumes a scene's timed routines, oldest first.
class RoutineRunner : public System {
public:
    RoutineRunner() : System(Phase::Routines) {}

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const SceneObject& object);
    void Step() override;

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

} // namespace engine

/*
 * Runs a routine up to its first wait when it is started, then counts that wait down once per
 * frame and resumes the routine when it runs out. Stopping only sets a flag; the record, and the
 * coroutine with it, is dropped at the end of the next Step.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s make a second, whichever way their sum was rounded.
constexpr float WAIT_TOLERANCE = 1e-4f;

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = _routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() {
    if (const auto running = _routine.lock()) {
        running->ended = true;
    }
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner});
    _routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineRunner::StopAll(const SceneObject& object) {
    for (const auto& running : _routines) {
        if (running->owner && &running->owner->Object() == &object) {
            running->ended = true;
        }
    }
}

void RoutineRunner::Step() {
    // By index: a routine may start another.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        // This refers to the shared record, not to the vector's slot, so it survives the vector
        // growing while the routine runs.
        RunningRoutine& running = *_routines[i];
        // A routine that has already run in this frame keeps its wait untouched, so a NextFrame
        // cannot end in the frame it began.
        if (running.ended || running.suspendedInFrame == Time::Frame()) {
            continue;
        }
        float& secondsToWait = running.routine._handle.promise().secondsToWait;
        secondsToWait -= Time::Delta();
        if (secondsToWait <= WAIT_TOLERANCE) {
            Resume(running);
        }
    }
    std::erase_if(_routines, [](const auto& running) { return running->ended; });
}

void RoutineRunner::Resume(RunningRoutine& running) {
    running.routine._handle.resume();
    running.suspendedInFrame = Time::Frame();
    // The old flag is kept, since the routine may have been stopped from within its own run.
    running.ended = running.ended || running.routine._handle.done();
}

} // namespace engine

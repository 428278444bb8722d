#pragma once

#include <vector>

namespace engine {

/// The parts of a frame that systems step in, in order. Starts and `Update` come after `Input`; `LateUpdate` and
/// destruction after `Physics`. While the application is paused only `Input` and `Layout` run.
enum class Phase { Input, Routines, Tweens, Navigation, Animation, Physics, Layout, Never };

/// A part of the engine that lives as long as a scene, such as the physics world. See `Scene::GetSystem`.
class System {
public:
    explicit System(Phase phase = Phase::Never) : _phase(phase) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    Phase StepPhase() const { return _phase; }
    virtual void Step() {}
    virtual void OnPause(bool /*paused*/) {}

private:
    Phase _phase;
};

/// The running components of one kind, which add themselves when enabled and leave when disabled.
template <class T>
class Registry : public System {
public:
    using System::System;

    void Add(T& member) { _members.push_back(&member); }
    void Remove(T& member) { std::erase(_members, &member); }
    const std::vector<T*>& Members() const { return _members; }

private:
    std::vector<T*> _members;
};

} // namespace engine

#pragma once

#include "engine/scene/Event.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {

class Component;
class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int FOREVER = -1;

/// What a tween belongs to, and dies with: an object (for its transform) or a component.
struct TweenTarget {
    TweenTarget(SceneObject& object);
    TweenTarget(Component& component);

    Entity& entity;
    SceneObject& object;
};

/// Names a tween; see Tweens.h for the ways to make one. A tween plays from the moment it is made, on scaled time and
/// with `Ease::OutQuad`, and reads its start value when it begins. It goes on while its object is inactive and dies
/// silently with its target. Tweens are applied oldest first. An empty or stale handle is safe to use.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Not for a tween inside a sequence.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween UseUnscaledTime() const;
    Tween OnStart(Action action) const;
    /// Inside a looping sequence this is called in every cycle.
    Tween OnComplete(Action action) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// Stops it where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween is left playing.
    void Complete() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens on one timeline. A tween that is added is played by the sequence from then on; one whose target is gone is
/// passed over.
class Sequence : public Tween {
public:
    explicit Sequence(TweenTarget target);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Starting together with the last one appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
};

} // namespace engine

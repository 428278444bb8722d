/*
 * Implements the handles through which callers set up and steer tweens, and the building of
 * sequences. A handle holds only a weak pointer: the state belongs to the `TweenPlayer` or to a
 * sequence's entry, and each call locks it first and does nothing if it is gone. Adding a tween to
 * a sequence fixes its place on the timeline at once, so its delay and duration must be set before
 * that.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

template <class Change>
void IfThere(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock()) {
        change(*state);
    }
}

void Place(TweenState& sequence, std::shared_ptr<TweenState> tween, float time) {
    // The delay is turned into a later start here, since a sequence does not look at it again: a
    // tween with a delay of 0.5 placed at 2 starts at 2.5.
    const float start = time + tween->delay;
    // Makes the player skip the tween and drop it from its list; the entry below then keeps it
    // alive.
    tween->inSequence = true;
    sequence.duration = std::max(sequence.duration, start + tween->duration);
    sequence.entries.push_back({std::move(tween), start});
}

} // namespace

TweenTarget::TweenTarget(SceneObject& object) : entity(object), object(object) {}

TweenTarget::TweenTarget(Component& component) : entity(component), object(component.Object()) {}

Tween Tween::SetEase(Ease ease) const {
    return SetEase([ease](float fraction) { return Evaluate(ease, fraction); });
}

Tween Tween::SetEase(Curve curve) const {
    IfThere(_state, [&](TweenState& state) { state.curve = std::move(curve); });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    IfThere(_state, [&](TweenState& state) { state.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    IfThere(_state, [&](TweenState& state) {
        // Any negative count means endless, and 0 is raised to 1.
        state.loops = count < 0 ? FOREVER : std::max(count, 1);
        state.loopType = type;
    });
    return *this;
}

Tween Tween::UseUnscaledTime() const {
    IfThere(_state, [](TweenState& state) { state.unscaled = true; });
    return *this;
}

Tween Tween::OnStart(Action action) const {
    IfThere(_state, [&](TweenState& state) { state.onStart = std::move(action); });
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    IfThere(_state, [&](TweenState& state) { state.onComplete = std::move(action); });
    return *this;
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::SetPaused(bool paused) const {
    IfThere(_state, [&](TweenState& state) { state.paused = paused; });
}

void Tween::Kill() const {
    // Only marks the state; the player removes it at the end of its next step.
    IfThere(_state, [](TweenState& state) { state.ended = true; });
}

void Tween::Complete() const {
    IfThere(_state, [](TweenState& state) { state.Complete(); });
}

Sequence::Sequence(TweenTarget target) : Tween(TweenPlayer::Of(target).Create(target)) {}

Sequence& Sequence::Append(const Tween& tween) {
    // The present end becomes the start that `Join` uses. After a tween of 1 s and a joined one of
    // 2 s, the next appended starts at 2.
    IfThere(_state, [](TweenState& sequence) { sequence.lastAppendedStart = sequence.duration; });
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto added = tween._state.lock()) {
        IfThere(_state, [&](TweenState& sequence) { Place(sequence, added, sequence.lastAppendedStart); });
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    IfThere(_state, [&](TweenState& sequence) {
        // A tween joined after an interval therefore starts together with the interval.
        sequence.lastAppendedStart = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    // A tween of no length that the player never sees. This pointer keeps it alive until the
    // sequence's entry shares it, and it needs the sequence's target because a tween without one
    // is not active.
    const auto callback = std::make_shared<TweenState>();
    IfThere(_state, [&](TweenState& sequence) { callback->target = sequence.target; });
    return Append(Tween(callback).OnComplete(std::move(action)));
}

} // namespace engine

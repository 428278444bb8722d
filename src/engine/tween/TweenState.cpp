/*
 * Moves a tween or sequence through its delay, cycles and end. `Advance` turns elapsed time into a
 * cycle and a moment within it, and `Seek` shows that moment, either through the applier or by
 * seeking the entries of a sequence.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Thirty frames of 1/60 s make half a second, whichever way their sum was rounded.
constexpr float TOLERANCE = 1e-4f;

} // namespace

void TweenState::Advance(float seconds) {
    const float waited = std::min(delay, seconds);
    delay -= waited;
    if (delay > TOLERANCE) {
        return;
    }
    // Time left over from the delay counts at once: with a delay of 0.5, a step of 0.6 plays 0.1.
    _time += seconds - waited;
    while (_time >= duration - TOLERANCE) {
        if (_cycle + 1 == loops || duration <= TOLERANCE) {
            // Gives an endless tween without length a last cycle, as `Complete` refuses endless
            // ones.
            loops = _cycle + 1;
            Complete();
            return;
        }
        // Shows the end of each cycle passed, so that no entry's callback is skipped in a long
        // step.
        Seek(duration);
        if (ended) {
            return;
        }
        _time -= duration;
        ++_cycle;
        Rewind();
    }
    Seek(std::max(_time, 0.0f));
}

void TweenState::Complete() {
    if (!IsActive() || loops == FOREVER) {
        return;
    }
    // The last cycle decides where a yoyo stops: with two loops, back at its start.
    _cycle = loops - 1;
    Seek(duration);
    // Stays silent if a callback during `Seek` has already ended the tween.
    if (!std::exchange(ended, true) && onComplete) {
        onComplete();
    }
}

void TweenState::Seek(float time) {
    if (!std::exchange(_begun, true)) {
        if (begin) {
            _apply = begin();
        }
        if (onStart) {
            onStart();
        }
    }
    if (!_apply) {
        SeekEntries(time);
        return;
    }
    float fraction = time < duration ? time / duration : 1;
    if (loopType == LoopType::Yoyo && _cycle % 2 == 1) {
        fraction = 1 - fraction;
    }
    // Both ends bypass the curve, so that they are hit exactly.
    _apply(fraction == 0 || fraction == 1 ? fraction : curve(fraction));
}

void TweenState::SeekEntries(float time) {
    for (Entry& entry : entries) {
        TweenState& tween = *entry.tween;
        const float ownTime = time - entry.start;
        if (ended || entry.finished || !tween.IsActive() || ownTime < -TOLERANCE) {
            continue;
        }
        // Set before the callbacks run, so that seeking again from inside one does not repeat this
        // entry.
        entry.finished = ownTime >= tween.duration - TOLERANCE;
        tween.Seek(entry.finished ? tween.duration : std::max(ownTime, 0.0f));
        if (entry.finished && tween.onComplete) {
            tween.onComplete();
        }
    }
}

void TweenState::Rewind() {
    for (Entry& entry : entries) {
        entry.finished = false;
        entry.tween->Rewind();
    }
}

} // namespace engine

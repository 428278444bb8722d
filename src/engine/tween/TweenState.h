#pragma once

#include "engine/tween/Tweens.h"

namespace engine {

/// A tween or a sequence as it plays. Times are seconds.
struct TweenState {
    /// A tween's place on the timeline of a sequence.
    struct Entry {
        std::shared_ptr<TweenState> tween;
        float start;
        bool finished = false;
    };

    /// Plays on. A tween inside a sequence is moved by that instead.
    void Advance(float seconds);
    void Complete();
    bool IsActive() const { return !ended && target; }

    Ref<Entity> target;
    float duration = 0; ///< of one cycle
    float delay = 0;
    Curve curve = [](float fraction) { return Evaluate(Ease::OutQuad, fraction); };
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;
    Action onStart;
    Action onComplete;

    std::function<tween::Applier()> begin; ///< none for a sequence
    std::vector<Entry> entries;
    float lastAppendedStart = 0;

private:
    /// Shows the moment `time` of the current cycle.
    void Seek(float time);
    void SeekEntries(float time);
    void Rewind();

    tween::Applier _apply;
    bool _begun = false;
    float _time = 0; ///< in the current cycle
    int _cycle = 0;
};

} // namespace engine

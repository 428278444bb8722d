/*
 * Keeps the tweens of a scene in the order they were made and moves them on once per step. Tweens
 * that have ended, lost their target or joined a sequence stay listed, but unplayed, until the
 * step's closing sweep.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

bool PlaysByItself(const TweenState& tween) {
    return tween.IsActive() && !tween.inSequence;
}

} // namespace

TweenPlayer& TweenPlayer::Of(TweenTarget target) {
    return target.object.GetScene().GetSystem<TweenPlayer>();
}

std::shared_ptr<TweenState> TweenPlayer::Create(TweenTarget target) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target.entity;
    return _tweens.emplace_back(std::move(tween));
}

std::vector<Tween> TweenPlayer::TweensOf(TweenTarget target) const {
    std::vector<Tween> found;
    for (const auto& tween : _tweens) {
        if (PlaysByItself(*tween) && tween->target == &target.entity) {
            found.emplace_back(tween);
        }
    }
    return found;
}

void TweenPlayer::Step() {
    // What a callback starts is first played in the next frame.
    const std::size_t count = _tweens.size();
    // Callbacks may add tweens and so reallocate the vector, which an index survives. The
    // reference to the state holds too, as the sweep comes after the loop.
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (PlaysByItself(tween) && !tween.paused) {
            tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !PlaysByItself(*tween); });
}

} // namespace engine

/*
 * Declares the system that holds the owning pointers to tweens, while callers get weak handles.
 */
#pragma once

#include "engine/scene/System.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Owns and plays a scene's tweens, oldest first.
class TweenPlayer : public System {
public:
    TweenPlayer() : System(Phase::Tweens) {}

    static TweenPlayer& Of(TweenTarget target);

    std::shared_ptr<TweenState> Create(TweenTarget target);
    std::vector<Tween> TweensOf(TweenTarget target) const;
    // Includes tweens that have ended or joined a sequence since the last step.
    std::size_t Count() const { return _tweens.size(); }
    void Step() override;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace engine

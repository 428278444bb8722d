#pragma once

#include "engine/math/RandomGenerator.h"
#include "playtest/Finger.h"
#include "playtest/Session.h"

namespace playtest {

/// Thrown out of a frame to leave a job half done.
struct Distraction {};

/// While it lives it gets in the way of whatever the other fingers do: it taps and holds buttons, doubles their taps,
/// pauses the game, and now and then throws a `Distraction`.
class StrayFinger : public engine::Entity {
public:
    StrayFinger(Session& session, engine::RandomGenerator& random);

private:
    void Twitch();
    bool OnceIn(int frames) { return _random.Range(0, frames) == 0; }

    Session& _session;
    engine::RandomGenerator& _random;
    Finger _finger;
};

/// Anywhere on the screen.
engine::Vec2 AnyPoint(engine::RandomGenerator& random);
/// The middle of a control that a finger would reach now, most often one that is only there for the moment.
engine::Vec2 AnyButton(const Club& club, engine::RandomGenerator& random);
/// Wasting the money with no PC left is a way to lose, not a fault, so all mischief stops short of it.
bool IsClubAtStake(const Club& club);

} // namespace playtest

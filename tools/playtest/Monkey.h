#pragma once

#include "engine/math/RandomGenerator.h"
#include "playtest/Counter.h"

namespace playtest {

/// Does what a player should not: random taps, holds, second fingers, throws, swings, pauses and speed keys.
class Monkey {
public:
    Monkey(Session& session, Hands& hands);

    bool FeelsLikeWorking() { return _random.Range(0, 100) < 35; }
    void MakeMischief();

private:
    void TapAnyButton();
    void TapAnywhere();
    void MashWithTwoFingers();
    void Wander();
    void HoldInteract();
    void PokeSomething();
    void ThrowABox();
    void MeddleWithAComponent();
    void SwingAtSomeone();
    void Pause();
    void ChangeSpeed();
    void PressSaveKey();

    /// The middle of a button that a finger would reach now, or else any point.
    engine::Vec2 AnyButton();
    engine::Vec2 AnyPoint();
    /// Selling or binning the last PC with no money left is a way to lose, not a fault, so the monkey stops short of
    /// it.
    bool CanAffordLosses() const;

    Session& _session;
    const Club& _club;
    Hands& _hands;
    Counter _counter;
    engine::RandomGenerator _random;
};

} // namespace playtest

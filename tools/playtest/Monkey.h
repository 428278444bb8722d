#pragma once

#include "engine/math/RandomGenerator.h"
#include "playtest/Counter.h"

namespace playtest {

/// Does what a player should not: random taps, holds, second fingers, throws, swings, pauses and speed keys.
class Monkey {
public:
    Monkey(Session& session, Hands& hands);

    /// Does the sensible `job` or some mischief, and as often as not with a `StrayFinger` in the way.
    void Act(const std::function<void()>& job);

private:
    void MakeMischief();

    void TapAnyButton();
    void TapAnywhere();
    void MashWithTwoFingers();
    void Wander();
    void HoldInteract();
    void PokeSomething();
    void CarryABoxToSomething();
    void ThrowABoxSomewhere();
    void MeddleWithAComponent();
    void SellABoxTwiceOver();
    void GoOnASpree();
    void SwingAtSomeone();
    void SwingAndTalk();
    void Pause();
    void ChangeSpeed();
    void PressSaveKey();

    /// Unless the hand is full, and without waiting for the box to arrive in it.
    void SnatchABox();
    /// Asks for a sale, does something else with a second finger, and then confirms the sale.
    void SellAndPress(engine::Vec2 point);
    void PressInteract();
    bool Chance(int percent) { return _random.Range(0, 100) < percent; }

    Session& _session;
    const Club& _club;
    Hands& _hands;
    Counter _counter;
    engine::RandomGenerator _random;
};

} // namespace playtest

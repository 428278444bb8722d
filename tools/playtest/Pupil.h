#pragma once

#include "playtest/Counter.h"

namespace playtest {

/// Does what the tutorial asks, from wherever it stands.
class Pupil {
public:
    Pupil(Session& session, Hands& hands);

    /// Reads the new text, or does one thing that it asks for.
    void Work();
    /// Returns when the tutorial is completed.
    void FollowTutorial();

private:
    void DoWhatIsAsked(const game::TutorialStep& step);
    void InstallAt(const game::Table& table);
    void Shop();
    void ServeDrink();

    Session& _session;
    const Club& _club;
    Hands& _hands;
    Counter _counter;
    std::string _lastText;
    std::string _lastSetback = "nothing went wrong";
};

} // namespace playtest

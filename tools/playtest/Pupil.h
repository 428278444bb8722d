#pragma once

#include "playtest/Counter.h"

namespace playtest {

/// Does what the tutorial asks, from wherever it stands.
class Pupil {
public:
    Pupil(Session& session, Hands& hands);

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
};

} // namespace playtest

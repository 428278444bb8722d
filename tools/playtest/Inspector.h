#pragma once

#include "playtest/Ledger.h"
#include "playtest/Sightlines.h"

#include <map>

namespace playtest {

class Session;

/// Watches every frame of a session, and throws a `Failure` out of it when something is lost or stuck.
class Inspector : public engine::Entity {
public:
    Inspector(Session& session, const Sightlines& sightlines);

    const Ledger::Tally& Tally() const { return _ledger.GetTally(); }

private:
    struct Whereabouts {
        engine::Vec3 position;
        float since; ///< game time
    };

    void Check();
    void CheckTables() const;
    void CheckWalkers();
    void CheckPoses() const;
    void CheckBoxes();

    Session& _session;
    const Club& _club;
    const Sightlines& _sightlines;
    Ledger _ledger;
    /// Where customers stand in the queues.
    std::vector<engine::Vec3> _queuePlaces;
    std::map<const game::CustomerNPC*, Whereabouts> _walkers;
    /// Those that were out of reach at the last look.
    std::vector<engine::Ref<const game::BoxBase>> _suspectBoxes;
};

} // namespace playtest

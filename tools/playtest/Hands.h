#pragma once

#include "playtest/Pilot.h"

namespace playtest {

/// The single things a player does in the club, each from wherever they stand. One that fails is a `Setback`.
class Hands {
public:
    explicit Hands(Session& session);

    Pilot& GetPilot() { return _pilot; }
    Controls& GetControls() { return _controls; }

    /// Goes to the object and puts the crosshair on it.
    void Target(const engine::SceneObject& object);
    /// Targets it and holds the interact button until `done`, for at most that many seconds.
    void Use(const engine::SceneObject& object, const std::function<bool()>& done, float seconds = 0.1f);

    void PickUp(const game::BoxBase& box);
    /// Unless it is open.
    void OpenBox();
    void Install(const game::Table& table);
    /// Empties as much of the box, or the tray, onto the shelf as it takes.
    void Shelve(const game::ShelfContainer& shelf);
    void Trash();
    /// Lets the box go where nothing is under the crosshair.
    void Throw();
    void TakeTray(const game::ShelfContainer& shelf);
    void Serve(const game::CustomerNPC& customer);
    void Clean(const game::Table& table);
    /// Sells what the table has in that slot.
    void Sell(const game::Table& table, game::ComponentType type);
    /// Sells the component in the hand.
    void SellBox();

    void TakeTool(const game::HandInstrumentControllerBase& tool);
    void PutToolBack();
    void Sweep(const game::Garbage& litter);
    /// With the bat in hand. False if the customer got away, or still stands after that many seconds.
    bool Strike(const game::CustomerNPC& customer, float seconds = 40);

private:
    void Expect(const std::function<bool()>& condition, float seconds, std::string_view what);
    const engine::SceneObject& InteractButton() const;
    /// Whether scenery stands between the player's eyes and the object.
    bool IsOutOfSight(const engine::SceneObject& object) const;

    Session& _session;
    const Club& _club;
    Controls _controls;
    Pilot _pilot;
};

/// The object of the model that is installed in that slot, or none.
const game::PCComponent* InstalledIn(const game::Table& table, game::ComponentType type);

} // namespace playtest

#pragma once

#include "playtest/Controls.h"
#include "playtest/Finger.h"
#include "playtest/Sightlines.h"

namespace playtest {

/// Walks with one thumb on the joystick and looks with the other. What it cannot do is a `Setback`.
class Pilot {
public:
    explicit Pilot(Session& session);

    const Sightlines& GetSightlines() const { return _sightlines; }

    /// Along the navigation mesh, looking at `view` on the way.
    void WalkTo(engine::Vec3 place, engine::Vec3 view);
    void LookAt(engine::Vec3 point);
    /// To where the crosshair finds the object.
    void WalkUpTo(const engine::SceneObject& object);
    /// From where the player stands.
    void AimAt(const engine::SceneObject& object);
    /// Runs after something that moves, looking at it, until it is within `distance`. False if `gaveUp` came first.
    bool Pursue(const engine::SceneObject& object, float distance, const std::function<bool()>& gaveUp);
    /// One frame of that, for a caller that does something else with a third finger meanwhile.
    void Follow(const engine::SceneObject& object);
    /// Takes both thumbs off, and lets the player come to rest.
    void LetGo();

    engine::Vec3 Position() const;
    /// Pitch and yaw in degrees; the pitch from -90 to 90.
    engine::Vec2 View() const;

private:
    /// Each sets a thumb for the next frame, and tells how far there is to go: metres, and degrees.
    float Steer(engine::Vec3 place);
    float Turn(engine::Vec3 point);
    /// Of a gap too narrow for the mesh, where the nearest way may be on the far side of something.
    void BackOut();
    const engine::NavigationMesh& Mesh() const;
    void Grip(Finger& thumb, const engine::SceneObject& control);

    Session& _session;
    const Club& _club;
    Controls _controls;
    Sightlines _sightlines;
    /// While people stand in the way.
    std::unique_ptr<engine::NavigationMesh> _roundPeople;
    const engine::SceneObject& _joystick;
    const engine::SceneObject& _lookZone;
    Finger _leftThumb;
    Finger _rightThumb;
};

} // namespace playtest

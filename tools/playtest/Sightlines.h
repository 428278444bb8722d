#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "playtest/Club.h"

namespace playtest {

/// A place to stand, and the point to look at from there.
struct Sightline {
    engine::Vec3 stand;
    engine::Vec3 aim;
};

/// Works out where the player can go, and from where the crosshair finds a thing.
class Sightlines {
public:
    explicit Sightlines(const Club& club);

    const engine::NavigationMesh& Mesh() const { return _mesh; }
    /// The same, with everyone who stands about now in the way: the player cannot walk through people.
    std::unique_ptr<engine::NavigationMesh> MeshRoundPeople() const;
    /// Where to look so that the crosshair is on the object, for a player standing there; none if it is hidden or far.
    std::optional<engine::Vec3> AimFrom(engine::Vec3 stand, const engine::SceneObject& object) const;
    /// The one with the shortest walk. With `throughClutter`, what the player can clear away hides nothing.
    std::optional<Sightline> Find(const engine::SceneObject& object, bool throughClutter = false) const;

private:
    std::optional<engine::Vec3> Aim(engine::Vec3 stand, const engine::SceneObject& object, bool throughClutter) const;
    /// None if there is no way.
    std::optional<float> WalkLength(engine::Vec3 to) const;

    const Club& _club;
    engine::NavigationMesh _mesh;
};

/// The middle of the object's collider, or else its position.
engine::Vec3 CentreOf(const engine::SceneObject& object);

} // namespace playtest

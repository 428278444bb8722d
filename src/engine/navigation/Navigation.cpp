/*
 * Creates a scene's mesh and crowd together on first use and advances the crowd with the scene's
 * time.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Crowd.h"
#include "engine/scene/Time.h"

#include <memory>

namespace engine {

Navigation::Navigation(Scene& scene) : System(Phase::Navigation), _scene(scene) {}

Navigation::~Navigation() = default;

void Navigation::Build() {
    if (!_mesh) {
        _mesh = std::make_unique<NavigationMesh>(NavigationGeometry::Of(_scene), AGENT_RADIUS);
        // The crowd keeps a reference to the mesh, so the mesh has to exist first.
        _crowd = std::make_unique<Crowd>(*_mesh, AGENT_RADIUS);
    }
}

const NavigationMesh& Navigation::Mesh() {
    Build();
    return *_mesh;
}

Crowd& Navigation::GetCrowd() {
    Build();
    return *_crowd;
}

void Navigation::Step() {
    // Does not build anything: without a crowd there are no agents to move.
    if (_crowd && Time::Delta() > 0) {
        _crowd->Step(Time::Delta());
    }
}

} // namespace engine

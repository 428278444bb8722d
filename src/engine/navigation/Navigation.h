#pragma once

#include "engine/navigation/NavigationMesh.h"
#include "engine/scene/System.h"

namespace engine {

class Crowd;
class NavigationAgent;
class NavigationObstacle;

/// A scene's navigation mesh and the agents on it: `GetScene().GetSystem<Navigation>()`.
class Navigation : public System {
public:
    static constexpr float AGENT_RADIUS = 0.3f;

    explicit Navigation(Scene& scene);
    ~Navigation() override;

    /// Builds the mesh from the scene's `NavigationSource`s, once. Call it when they all stand, before the scene
    /// begins; otherwise the first use does.
    void Build();
    const NavigationMesh& Mesh();

    std::optional<Vec3> NearestPosition(Vec3 point, float maxDistance) {
        return Mesh().NearestPosition(point, maxDistance);
    }

    void Step() override;

private:
    friend class NavigationAgent;
    friend class NavigationObstacle;

    Crowd& GetCrowd();

    Scene& _scene;
    std::unique_ptr<NavigationMesh> _mesh;
    std::unique_ptr<Crowd> _crowd;
};

} // namespace engine

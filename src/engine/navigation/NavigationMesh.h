#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class Scene;

/// The boxes that a navigation mesh is built from. Each is the matrix that places a cube of side 1 around the origin.
struct NavigationGeometry {
    std::vector<Mat4> ground;
    std::vector<Mat4> obstacles;

    /// From the scene's `NavigationSource`s as they stand now.
    static NavigationGeometry Of(const Scene& scene);
};

/// Where a walker of some radius can stand. Its points lie on the ground itself.
class NavigationMesh {
public:
    NavigationMesh(NavigationGeometry geometry, float walkerRadius);
    ~NavigationMesh();

    /// What it was built from, for a second mesh with another radius.
    const NavigationGeometry& Geometry() const { return _geometry; }

    std::optional<Vec3> NearestPosition(Vec3 point, float maxDistance) const;
    /// The corners of the way between the positions nearest to the two points, both ends included. It ends as near as
    /// it can get when there is no way, and is empty when either point is far from the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    friend class Crowd;

    using Polygon = unsigned;

    struct Place {
        Polygon polygon;
        Vec3 position;
    };
    struct Route {
        std::vector<Polygon> polygons;
        Vec3 end;
    };
    struct Free {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    std::optional<Place> NearestPlace(Vec3 point, float maxDistance) const;
    std::optional<Route> FindRoute(const Place& from, Vec3 to) const;
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, const Polygon* polygons, int count) const;
    Vec3 OnGround(Vec3 point) const;

    NavigationGeometry _geometry;
    std::vector<Mat4> _worldToGround;
    std::unique_ptr<dtNavMesh, Free> _mesh;
    std::unique_ptr<dtNavMeshQuery, Free> _query;
};

} // namespace engine

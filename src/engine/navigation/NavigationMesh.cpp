/*
 * Collects the scene's boxes, has a Detour mesh built from them and answers position and path
 * queries on it. A path takes three stages: NearestPlace puts an end on a polygon, FindRoute lists
 * the polygons to cross, and Corners pulls that list into straight legs. Internal results stay at
 * mesh height, as the library expects; NearestPosition and FindPath correct theirs with OnGround
 * before returning.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/navigation/NavigationMeshBuilder.h"
#include "engine/navigation/NavigationSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int MOST_SEARCH_NODES = 4096;
constexpr int LONGEST_ROUTE = 255;
constexpr int MOST_CORNERS = 64;
/// How far from the mesh either end of a path may be.
constexpr float PATH_END_DISTANCE = 4;
/// How far above the mesh the ground can be, where one polygon spans a kerb.
constexpr float GROUND_TOLERANCE = 0.3f;

const dtQueryFilter ANY_POLYGON;

} // namespace

NavigationGeometry NavigationGeometry::Of(const Scene& scene) {
    NavigationGeometry geometry;
    for (const NavigationSource* source : scene.FindAll<NavigationSource>()) {
        const SceneObject& object = source->Object();
        auto& boxes = source->GetKind() == NavigationSource::Kind::Ground ? geometry.ground : geometry.obstacles;
        for (const BoxCollider* box : object.FindAll<BoxCollider>()) {
            // Each matrix maps a cube of side 1 around the origin onto the box, so inside the box
            // local coordinates run from -0.5 to 0.5.
            boxes.push_back(glm::scale(glm::translate(object.WorldMatrix(), box->Center()), box->Size()));
        }
    }
    return geometry;
}

void NavigationMesh::Free::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavigationMesh::Free::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavigationMesh::NavigationMesh(NavigationGeometry geometry, float walkerRadius)
    : _geometry(std::move(geometry)), _mesh(BuildNavigationMesh(_geometry, walkerRadius)) {
    for (const Mat4& box : _geometry.ground) {
        // Kept in the order of the ground boxes, since OnGround pairs the two lists by index.
        _worldToGround.push_back(glm::inverse(box));
    }
    // Without a mesh _query stays null. NearestPlace checks for that and finds nothing, so no
    // route comes about for Corners to be called with.
    if (_mesh) {
        _query.reset(dtAllocNavMeshQuery());
        _query->init(_mesh.get(), MOST_SEARCH_NODES);
    }
}

NavigationMesh::~NavigationMesh() = default;

std::optional<Vec3> NavigationMesh::NearestPosition(Vec3 point, float maxDistance) const {
    const std::optional<Place> place = NearestPlace(point, maxDistance);
    return place ? std::optional(OnGround(place->position)) : std::nullopt;
}

std::vector<Vec3> NavigationMesh::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Place> start = NearestPlace(from, PATH_END_DISTANCE);
    const std::optional<Route> route = start ? FindRoute(*start, to) : std::nullopt;
    if (!route) {
        return {};
    }
    std::vector<Vec3> corners =
        Corners(start->position, route->end, route->polygons.data(), static_cast<int>(route->polygons.size()));
    for (Vec3& corner : corners) {
        corner = OnGround(corner);
    }
    return corners;
}

std::optional<NavigationMesh::Place> NavigationMesh::NearestPlace(Vec3 point, float maxDistance) const {
    if (!_query || !IsFinite(point)) {
        return std::nullopt;
    }
    // Half sizes of the search box, taller by the tolerance because the mesh can lie that far from
    // the true ground.
    const Vec3 extents = Vec3(maxDistance) + UP * GROUND_TOLERANCE;
    Place place{};
    _query->findNearestPoly(glm::value_ptr(point), glm::value_ptr(extents), &ANY_POLYGON, &place.polygon,
                            glm::value_ptr(place.position));
    // The search box reaches further at its corners than maxDistance: with 2 metres, a place 1.9
    // away along both x and z is inside it but about 2.7 away. The distance is measured to the
    // true ground, not to the mesh.
    if (!place.polygon || glm::distance(OnGround(place.position), point) > maxDistance) {
        return std::nullopt;
    }
    return place;
}

std::optional<NavigationMesh::Route> NavigationMesh::FindRoute(const Place& from, Vec3 to) const {
    const std::optional<Place> goal = NearestPlace(to, PATH_END_DISTANCE);
    if (!goal) {
        return std::nullopt;
    }
    Route route{std::vector<Polygon>(LONGEST_ROUTE), goal->position};
    int count = 0;
    _query->findPath(from.polygon, goal->polygon, glm::value_ptr(from.position), glm::value_ptr(goal->position),
                     &ANY_POLYGON, route.polygons.data(), &count, LONGEST_ROUTE);
    if (count == 0) {
        return std::nullopt;
    }
    route.polygons.resize(count);
    // If the goal cannot be reached, findPath gives a route to the polygon nearest to it. The end
    // is therefore moved to the closest point on the last polygon, so that it lies on the route.
    _query->closestPointOnPoly(route.polygons.back(), glm::value_ptr(goal->position), glm::value_ptr(route.end),
                               nullptr);
    return route;
}

std::vector<Vec3> NavigationMesh::Corners(Vec3 from, Vec3 to, const Polygon* polygons, int count) const {
    std::array<Vec3, MOST_CORNERS> corners;
    int cornerCount = 0;
    // Writes the corners as consecutive floats straight into the array, including both the start
    // and the end, and stops at MOST_CORNERS.
    _query->findStraightPath(glm::value_ptr(from), glm::value_ptr(to), polygons, count, glm::value_ptr(corners[0]),
                             nullptr, nullptr, &cornerCount, MOST_CORNERS);
    return {corners.begin(), corners.begin() + cornerCount};
}

/// The mesh is made of cells and hovers up to one above the ground; the boxes know the true height.
Vec3 NavigationMesh::OnGround(Vec3 point) const {
    std::optional<float> height;
    for (std::size_t i = 0; i < _worldToGround.size(); ++i) {
        const Vec4 local = _worldToGround[i] * Vec4(point, 1);
        // The height of the box's top face at the point, which also follows a sloping box.
        const float top = (_geometry.ground[i] * Vec4(local.x, 0.5f, local.z, 1)).y;
        // The margin over 0.5 absorbs rounding at the edges, where boxes meet. Tops too far above
        // the point belong to another storey: for a point at height 0.1, tops at 0 and 0.15 count
        // and the higher wins, while one at 3 is ignored.
        if (std::max(std::abs(local.x), std::abs(local.z)) <= 0.5001f && top < point.y + GROUND_TOLERANCE) {
            height = std::max(height.value_or(top), top);
        }
    }
    // Over no ground box, the point keeps its own height.
    return {point.x, height.value_or(point.y), point.z};
}

} // namespace engine

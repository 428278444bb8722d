/*
 * Turns boxes into a Detour navigation mesh by way of Recast's voxels. `BuildNavigationMesh` runs
 * a `Builder` for one call, and its stages depend on their order: voxelizing fills `_voxels`,
 * standing room is cut from those into `_room`, and polygons are traced from that into
 * `_polygons`. These working sets die with the builder, and only the assembled mesh outlives it.
 * Recast counts the walker's sizes in cells, Detour in metres.
 */
#include "engine/navigation/NavigationMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr float CELL_SIZE = 0.1f;
constexpr float CELL_HEIGHT = 0.05f;
constexpr float WALKER_HEIGHT = 1.8f;
constexpr float HIGHEST_STEP = 0.2f;

// In cells.
constexpr int SMALLEST_ISLAND = 100;
// At 0.1 m a cell this is 4 square metres; smaller regions are merged into a neighbour where
// possible.
constexpr int SMALLEST_REGION = 400;
constexpr int LONGEST_EDGE = 60;
constexpr float EDGE_ERROR = 0.9f;

// Rounds up, so that a clearance does not shrink. The slack of a hundredth of a cell absorbs float
// error: 1.8 / 0.05 could come out just above 36 and become 37. A radius of 0.35 m gives 4 cells
// of 0.1 m.
int Cells(float metres, float cell) {
    return static_cast<int>(std::ceil(metres / cell - 0.01f));
}

/// The bottom face's four corners, in a ring, and then the four above them.
std::array<Vec3, 8> CornersOf(const Mat4& box) {
    constexpr std::array<Vec2, 4> RING{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = box * Vec4(RING[i % 4].x, i < 4 ? -0.5f : 0.5f, RING[i % 4].y, 1);
    }
    return corners;
}

class Builder {
public:
    Builder(const NavigationGeometry& geometry, float walkerRadius) : _geometry(geometry), _radius(walkerRadius) {}

    dtNavMesh* Build() {
        Voxelize();
        FindStandingRoom();
        TracePolygons();
        return _polygons->npolys > 0 ? Assemble() : nullptr;
    }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void Voxelize() {
        Vec3 lowest(FLT_MAX);
        Vec3 highest(-FLT_MAX);
        for (const Mat4& box : _geometry.ground) {
            for (const Vec3 corner : CornersOf(box)) {
                lowest = glm::min(lowest, corner);
                // Triangles are clipped to the grid, so without this headroom an obstacle on the
                // highest ground would be cut off.
                highest = glm::max(highest, corner + UP * WALKER_HEIGHT);
            }
        }
        int width = 0;
        int depth = 0;
        rcCalcGridSize(glm::value_ptr(lowest), glm::value_ptr(highest), CELL_SIZE, &width, &depth);
        rcCreateHeightfield(&_context, *_voxels, width, depth, glm::value_ptr(lowest), glm::value_ptr(highest),
                            CELL_SIZE, CELL_HEIGHT);

        for (const Mat4& box : _geometry.ground) {
            const auto corners = CornersOf(box);
            AddFace({corners[4], corners[5], corners[6], corners[7]}, RC_WALKABLE_AREA);
        }
        // The sides of an obstacle take every cell they touch, however thin it is.
        for (const Mat4& box : _geometry.obstacles) {
            const auto corners = CornersOf(box);
            for (int i = 0; i < 4; ++i) {
                const int next = (i + 1) % 4;
                AddFace({corners[i], corners[next], corners[next + 4], corners[i + 4]}, RC_NULL_AREA);
            }
        }
    }

    // Splits the face into the triangles 0-1-2 and 0-2-3, so the corners must go around it in
    // order.
    void AddFace(const std::array<Vec3, 4>& corners, unsigned char area) {
        for (int i = 1; i < 3; ++i) {
            rcRasterizeTriangle(&_context, glm::value_ptr(corners[0]), glm::value_ptr(corners[i]),
                                glm::value_ptr(corners[i + 1]), area, *_voxels);
        }
    }

    void FindStandingRoom() {
        const int height = Cells(WALKER_HEIGHT, CELL_HEIGHT);
        rcFilterWalkableLowHeightSpans(&_context, height, *_voxels);
        // Takes over only spans that are still walkable, so the filter must run first.
        // Neighbouring floors connect when they differ by at most 4 cells, which is 0.2 m.
        rcBuildCompactHeightfield(&_context, height, Cells(HIGHEST_STEP, CELL_HEIGHT), *_voxels, *_room);
        for (const Mat4& box : _geometry.obstacles) {
            const auto corners = CornersOf(box);
            // Only the sides were voxelized, so this clears the floor inside, and any floor less
            // than a walker's height below the underside. With the underside at 1 m, floor from
            // -0.8 m up to the obstacle's top goes; at 2.5 m, floor at 0 stays.
            rcMarkConvexPolyArea(&_context, glm::value_ptr(corners[0]), 4, corners[0].y - WALKER_HEIGHT, corners[4].y,
                                 RC_NULL_AREA, *_room);
        }
        // Comes after the marking, so that the margin is kept from obstacles as well as from the
        // edges of the ground.
        rcErodeWalkableArea(&_context, Cells(_radius, CELL_SIZE), *_room);
    }

    void TracePolygons() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        rcBuildDistanceField(&_context, *_room);
        rcBuildRegions(&_context, *_room, 0, SMALLEST_ISLAND, SMALLEST_REGION);
        rcBuildContours(&_context, *_room, EDGE_ERROR, LONGEST_EDGE, *contours);
        rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *_polygons);
    }

    dtNavMesh* Assemble() {
        // Detour's default filter passes over polygons whose flags are 0.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
        dtNavMeshCreateParams source{.verts = _polygons->verts,
                                     .vertCount = _polygons->nverts,
                                     .polys = _polygons->polys,
                                     .polyFlags = _polygons->flags,
                                     .polyAreas = _polygons->areas,
                                     .polyCount = _polygons->npolys,
                                     .nvp = _polygons->nvp,
                                     .walkableHeight = WALKER_HEIGHT,
                                     .walkableRadius = _radius,
                                     .walkableClimb = HIGHEST_STEP,
                                     .cs = CELL_SIZE,
                                     .ch = CELL_HEIGHT,
                                     .buildBvTree = true};
        std::copy_n(_polygons->bmin, 3, source.bmin);
        std::copy_n(_polygons->bmax, 3, source.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&source, &data, &size)) {
            return nullptr;
        }
        dtNavMesh* mesh = dtAllocNavMesh();
        // With this flag the mesh owns `data` and frees it along with itself.
        mesh->init(data, size, DT_TILE_FREE_DATA);
        return mesh;
    }

    const NavigationGeometry& _geometry;
    float _radius;
    rcContext _context{false};
    Owned<rcHeightfield> _voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _room{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

} // namespace

// Without ground, the bounds in `Voxelize` would stay inverted, from FLT_MAX down to -FLT_MAX.
dtNavMesh* BuildNavigationMesh(const NavigationGeometry& geometry, float walkerRadius) {
    return geometry.ground.empty() ? nullptr : Builder(geometry, walkerRadius).Build();
}

} // namespace engine

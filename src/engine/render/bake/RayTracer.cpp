/*
 * Builds a tree of boxes over the triangles that stop rays, then walks it for each ray. The
 * constructor copies those triangles into faces, and AddNode parts the faces into up to four
 * branches a node, using Split to choose the cuts. Split reorders the faces in place, so a branch
 * needs no list of its own, only a run in the shared array. Trace goes down from node 0, nearest
 * box first, and tests the faces of the leaves with Intersect. Nothing is changed after
 * construction.
 */
#include "engine/render/bake/RayTracer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint32_t LEAF_FACES = 3;
constexpr int BINS = 12;
/// A ray that lands this near an edge, as a share of the triangle, counts as inside: none slips through a seam.
constexpr float SEAM = 1e-5f;

// Half is enough, as costs are only compared: a box of 2 by 3 by 4 gives 6 + 12 + 8 = 26. Sizes
// below zero are clamped, or two of them would multiply to a positive area.
float HalfArea(const Bounds& bounds) {
    const Vec3 size = glm::max(bounds.Size(), 0.0f);
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

} // namespace

RayTracer::RayTracer(const Scenery& scenery, const std::function<bool(const Scenery::Triangle&)>& stopsRays) {
    for (std::uint32_t index = 0; index < scenery.triangles.size(); ++index) {
        if (stopsRays(scenery.triangles[index])) {
            const auto [a, b, c] = scenery.Positions(scenery.triangles[index]);
            // The margin gives a triangle that lies flat along an axis a box with some thickness,
            // so rounding does not make a ray miss it.
            _faces.push_back(
                {a, b - a, c - a, index, {glm::min(a, glm::min(b, c)) - 1e-4f, glm::max(a, glm::max(b, c)) + 1e-4f}});
        }
    }
    // The root has to be node 0, where Trace starts. It is added even when there are no faces, so
    // Trace has a node to read.
    AddNode({0, static_cast<std::uint32_t>(_faces.size())});
}

Bounds RayTracer::BoundsOf(Branch run) const {
    Bounds bounds;
    for (const Face& face : std::span(_faces).subspan(run.first, run.count)) {
        bounds.Include(face.bounds);
    }
    return bounds;
}

std::pair<RayTracer::Branch, RayTracer::Branch> RayTracer::Split(Branch run) {
    const std::span<Face> faces = std::span(_faces).subspan(run.first, run.count);
    Bounds centres;
    for (const Face& face : faces) {
        centres.Include(face.bounds.Centre());
    }
    // The factor 1.001 keeps the farthest centre out of a bin 12 that does not exist: over 6
    // metres it lands at about 11.99, in bin 11. The small term avoids a division by zero when the
    // centres agree on an axis.
    const Vec3 binsPerMetre = float(BINS) / (centres.Size() * 1.001f + 1e-6f);
    const auto binOf = [&](const Face& face, int axis) {
        return int((face.bounds.Centre()[axis] - centres.min[axis]) * binsPerMetre[axis]);
    };

    float lowestCost = INFINITY;
    std::pair<int, int> best{0, 0};
    for (int axis = 0; axis < 3; ++axis) {
        std::array<Bounds, BINS> bins;
        std::array<float, BINS> counts{};
        for (const Face& face : faces) {
            bins[binOf(face, axis)].Include(face.bounds);
            ++counts[binOf(face, axis)];
        }
        for (int cut = 1; cut < BINS; ++cut) {
            std::array<Bounds, 2> sides;
            Vec2 held(0);
            for (int bin = 0; bin < BINS; ++bin) {
                sides[bin >= cut].Include(bins[bin]);
                held[bin >= cut] += counts[bin];
            }
            // The chance that a ray enters a box grows with its surface, and it then meets the
            // faces inside. Half areas of 10 with 4 faces and 20 with 2 cost 80.
            const float cost = HalfArea(sides[0]) * held[0] + HalfArea(sides[1]) * held[1];
            // A cut with an empty side is refused, as the other side would be the whole run again
            // and AddNode would never finish.
            if (held[0] > 0 && held[1] > 0 && cost < lowestCost) {
                lowestCost = cost;
                best = {axis, cut};
            }
        }
    }

    const auto rest = std::partition(faces.begin(), faces.end(),
                                     [&](const Face& face) { return binOf(face, best.first) < best.second; });
    // Faces that all share one centre are simply halved.
    const auto lower = static_cast<std::uint32_t>(lowestCost < INFINITY ? rest - faces.begin() : run.count / 2);
    return {{run.first, lower}, {run.first + lower, run.count - lower}};
}

std::uint32_t RayTracer::AddNode(Branch run) {
    std::vector<Branch> runs{run};
    while (runs.size() < 4) {
        Branch& longest = *std::ranges::max_element(runs, {}, &Branch::count);
        if (longest.count <= LEAF_FACES) {
            break;
        }
        const auto [lower, upper] = Split(longest);
        // This comes before the push, which may move the vector's contents and leave `longest`
        // dangling.
        longest = lower;
        runs.push_back(upper);
    }
    runs.resize(4);

    // The node takes its place before its children do, which puts the root first. The recursion
    // below may move `_nodes`, so the node is looked up by index each time and no reference to it
    // is held.
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    _nodes.emplace_back();
    for (int lane = 0; lane < 4; ++lane) {
        const Bounds bounds = BoundsOf(runs[lane]);
        // An unused lane keeps {0, 0}, which reads as the root. Trace relies on bounds that
        // include nothing failing its entry test, or it would go round in circles.
        const Branch branch = runs[lane].count > LEAF_FACES ? Branch{AddNode(runs[lane]), 0} : runs[lane];
        _nodes[index].branches[lane] = branch;
        for (int axis = 0; axis < 3; ++axis) {
            _nodes[index].planes[axis][lane] = bounds.min[axis];
            _nodes[index].planes[axis + 3][lane] = bounds.max[axis];
        }
    }
    return index;
}

std::optional<RayTracer::Hit> RayTracer::Trace(const Ray& ray, float reach, bool anyWillDo) const {
    // The tiny term turns a direction of 0 into a huge inverse instead of a division by zero.
    const Vec3 inverse = 1.0f / (ray.direction + 1e-20f);
    // Holds 3 on axes where the ray runs toward the minimum, so that the box's maximum plane is
    // taken as the near one.
    const glm::ivec3 backward = glm::ivec3(glm::lessThan(inverse, Vec3(0))) * 3;
    std::optional<Hit> nearest;

    // Branches still to search with the distance at which the ray enters them, the nearest on top.
    struct Waiting {
        std::uint32_t first;
        std::uint32_t count;
        // A node takes one entry off and puts at most four on, so the stack grows by three a level
        // and holds 85 levels.
        float entry;
    } stack[256];
    stack[0] = {0, 0, 0};
    for (int size = 1; size > 0;) {
        const Waiting branch = stack[--size];
        // A hit found since this branch was pushed may have brought `reach` closer than its box.
        if (branch.entry > reach) {
            continue;
        }
        for (std::uint32_t face = branch.first; face < branch.first + branch.count; ++face) {
            if (const std::optional<Hit> hit = Intersect(_faces[face], ray, reach)) {
                if (anyWillDo) {
                    return hit;
                }
                nearest = hit;
                // Intersect accepts only what is nearer than `reach`, so each later hit replaces a
                // farther one.
                reach = hit->distance;
            }
        }
        if (branch.count > 0) {
            continue;
        }

        const Node& node = _nodes[branch.first];
        Lanes entry{};
        Lanes exit = entry + reach;
#pragma GCC unroll 3

#include <array>
#include <cmath>
#include <span>
        for (int axis = 0; axis < 3; ++axis) {
            const Lanes near = (node.planes[axis + backward[axis]] - ray.origin[axis]) * inverse[axis];
            const Lanes far = (node.planes[axis + 3 - backward[axis]] - ray.origin[axis]) * inverse[axis];
            entry = near > entry ? near : entry;
            exit = far < exit ? far : exit;
        }
        const int bottom = size;
        for (int lane = 0; lane < 4; ++lane) {
            if (entry[lane] <= exit[lane]) {
                int place = size++;
                // An insertion sort among this node's own branches, which `bottom` marks off:
                // entries at 5, 2 and 7 end up as 7, 5, 2 with 2 on top.
                for (; place > bottom && stack[place - 1].entry < entry[lane]; --place) {
                    stack[place] = stack[place - 1];
                }
                stack[place] = {node.branches[lane].first, node.branches[lane].count, entry[lane]};
            }
        }
    }
    return nearest;
}

std::optional<RayTracer::Hit> RayTracer::Intersect(const Face& face, const Ray& ray, float reach) {
    const Vec3 across = glm::cross(ray.direction, face.toThird);
    // For a ray parallel to the triangle this is infinite, which makes the weights infinite or
    // NaN, and the tests below turn them down. The sign is not checked, so both sides are hit.
    const float scale = 1 / glm::dot(face.toSecond, across);
    const Vec3 offset = ray.origin - face.corner;
    const Vec3 along = glm::cross(offset, face.toSecond);
    const float second = glm::dot(offset, across) * scale;
    const float third = glm::dot(ray.direction, along) * scale;
    const float distance = glm::dot(face.toThird, along) * scale;
    // The single `&` evaluates all five tests without branching between them.
    if ((second >= -SEAM) & (third >= -SEAM) & (second + third <= 1 + SEAM) & (distance > 0) & (distance < reach)) {
        return Hit{face.triangle, distance, {1 - second - third, second, third}};
    }
    return std::nullopt;
}

} // namespace engine

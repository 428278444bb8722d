#include "engine/render/draw/ScreenLines.h"

#include "engine/render/draw/MeshShape.h"
#include "engine/render/draw/View.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
namespace {

/// As a share of the screen's height. Half of the stroke is hidden by the thing that it surrounds.
constexpr float SILHOUETTE_WIDTH = 0.0075f;
/// The share of the way to the eye by which a line is lifted, clear of the floor or wall that it lies on.
constexpr float LIFT = 0.04f;
/// The depth, in clip space divided by w, of what is drawn in front of all else.
constexpr float IN_FRONT = -0.99f;
/// Pixels that a line must be longer than to be drawn at all.
constexpr float SHORTEST = 0.8f;

Vec4 Projected(const View& view, Vec3 point) {
    return view.viewProjection * Vec4(glm::mix(point, view.eye, LIFT), 1);
}

/// The places of a silhouette in the order of its edges, in runs that break where other than two edges meet.
class Runs {
public:
    explicit Runs(std::span<const MeshShape::Edge* const> edges) : _edges(edges), _used(edges.size()) {
        for (std::uint32_t edge = 0; edge < edges.size(); ++edge) {
            _links.push_back({edges[edge]->ends[0], edge});
            _links.push_back({edges[edge]->ends[1], edge});
        }
        std::ranges::sort(_links, {}, &Link::place);
    }

    /// Calls `run` with each run of places, as a span of points in the world.
    template <class Each>
    void ForEach(Each run) {
        // Open runs start where a silhouette ends or branches; what is left of it goes round in loops.
        for (std::size_t link = 0; link < _links.size(); ++link) {
            if (Meeting(_links[link].place).size() != 2 && !_used[_links[link].edge]) {
                run(Follow(_links[link].edge, _links[link].place));
            }
        }
        for (std::uint32_t edge = 0; edge < _edges.size(); ++edge) {
            if (!_used[edge]) {
                run(Follow(edge, _edges[edge]->ends[0]));
            }
        }
    }

private:
    struct Link {
        std::uint32_t place;
        std::uint32_t edge;
    };

    std::span<const Link> Meeting(std::uint32_t place) const {
        const auto [first, last] = std::ranges::equal_range(_links, place, {}, &Link::place);
        return {first, last};
    }

    std::span<const Vec3> Follow(std::uint32_t edge, std::uint32_t place) {
        _points.clear();
        const MeshShape::Edge* from = _edges[edge];
        _points.push_back(from->ends[0] == place ? from->from : from->to);
        for (;;) {
            _used[edge] = true;
            const MeshShape::Edge& along = *_edges[edge];
            const bool forward = along.ends[0] == place;
            place = along.ends[forward ? 1 : 0];
            _points.push_back(forward ? along.to : along.from);
            const std::span<const Link> next = Meeting(place);
            if (next.size() != 2) {
                break;
            }
            edge = next[0].edge == edge ? next[1].edge : next[0].edge;
            if (_used[edge]) {
                break;
            }
        }
        return _points;
    }

    std::span<const MeshShape::Edge* const> _edges;
    std::vector<bool> _used;
    std::vector<Link> _links;
    std::vector<Vec3> _points;
};

/// The planes of clip space that bound what is ahead and near the screen, facing inward.
constexpr float MARGIN = 1.05f;
constexpr Vec4 NEAR_SCREEN[] = {Vec4(0, 0, 1, 1), Vec4(1, 0, 0, MARGIN), Vec4(-1, 0, 0, MARGIN), Vec4(0, 1, 0, MARGIN),
                                Vec4(0, -1, 0, MARGIN)};

bool IsNearScreen(Vec4 point) {
    return std::ranges::all_of(NEAR_SCREEN, [&](Vec4 plane) { return glm::dot(plane, point) >= 0; });
}

/// Cuts a line in clip space down to what is near the screen; false when nothing is left.
bool Clip(Vec4& from, Vec4& to) {
    for (const Vec4 plane : NEAR_SCREEN) {
        const float fromSide = glm::dot(plane, from);
        const float toSide = glm::dot(plane, to);
        if (fromSide < 0 && toSide < 0) {
            return false;
        }
        if (fromSide < 0 || toSide < 0) {
            (fromSide < 0 ? from : to) = glm::mix(from, to, fromSide / (fromSide - toSide));
        }
    }
    return true;
}

/// Where a point of clip space falls on the screen, in pixels, and its depth.
Vec3 OnScreen(Vec4 clip, const View& view, const Stroke& stroke) {
    const Vec3 divided = Vec3(clip) / clip.w;
    return {(Vec2(divided) + 1.0f) * view.screenSize / 2.0f, stroke.inFront ? IN_FRONT : divided.z};
}

/// Strokes a run of places of the world, in long lines where it is near the screen. A line to or from elsewhere is
/// cut short first, and drawn alone.
void AddRun(Polylines& lines, const View& view, std::span<const Vec3> run, const Stroke& stroke) {
    std::vector<Vec4> clip;
    for (const Vec3 point : run) {
        clip.push_back(Projected(view, point));
    }
    std::vector<Vec3> line;
    const auto finish = [&] {
        const bool seen = std::ranges::adjacent_find(line, [](Vec3 from, Vec3 to) {
                              return glm::distance(Vec2(from), Vec2(to)) > SHORTEST;
                          }) != line.end();
        if (seen) {
            lines.Add(line, view.screenSize, stroke.color, stroke.width);
        }
        line.clear();
    };
    for (std::size_t index = 0; index + 1 < run.size(); ++index) {
        Vec4 from = clip[index];
        Vec4 to = clip[index + 1];
        if (IsNearScreen(from) && IsNearScreen(to)) {
            if (line.empty()) {
                line.push_back(OnScreen(from, view, stroke));
            }
            line.push_back(OnScreen(to, view, stroke));
            continue;
        }
        finish();
        if (Clip(from, to)) {
            line = {OnScreen(from, view, stroke), OnScreen(to, view, stroke)};
            finish();
        }
    }
    finish();
}

} // namespace

void AddScreenLine(CanvasMesh& lines, const View& view, Vec3 from, Vec3 to, const Stroke& stroke) {
    Vec4 start = Projected(view, from);
    Vec4 end = Projected(view, to);
    if (!Clip(start, end)) {
        return;
    }
    start /= start.w;
    end /= end.w;
    if (stroke.inFront) {
        start.z = end.z = IN_FRONT;
    }
    const Vec2 halfScreen = view.screenSize / 2.0f;
    const Vec2 pixels = Vec2(end - start) * halfScreen;
    const float length = glm::length(pixels);
    if (!(length > SHORTEST)) {
        return;
    }
    // The stroke is a canvas of its own, which lies along the line and is measured in pixels.
    const Vec2 across = Vec2(-pixels.y, pixels.x) / length / halfScreen;
    const CanvasQuad quad{.min = Vec2(-stroke.width / 2),
                          .max = Vec2(length, 0) + stroke.width / 2,
                          .topColor = stroke.color,
                          .bottomColor = stroke.color,
                          .cornerRadius = stroke.width / 2};
    lines.Add({&quad, 1}, Mat4((end - start) / length, Vec4(across, 0, 0), Vec4(0), start));
}

void AddSilhouette(Polylines& lines, const View& view, const MeshShape& shape, const Mat4& toWorld, Color color) {
    const Stroke stroke{color, view.screenSize.y * SILHOUETTE_WIDTH, color == colors::RED};
    const Vec4 eye = glm::inverse(toWorld) * Vec4(view.eye, 1);
    std::vector<const MeshShape::Edge*> edges;
    for (const MeshShape::Edge& edge : shape.Creases()) {
        if ((glm::dot(edge.planes[0], eye) > 0) != (glm::dot(edge.planes[1], eye) > 0)) {
            edges.push_back(&edge);
        }
    }
    std::vector<Vec3> inWorld;
    Runs(edges).ForEach([&](std::span<const Vec3> run) {
        inWorld.clear();
        for (const Vec3 point : run) {
            inWorld.push_back(toWorld * Vec4(point, 1));
        }
        AddRun(lines, view, inWorld, stroke);
    });
}

} // namespace engine

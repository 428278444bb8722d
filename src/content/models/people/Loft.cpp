/*
 * Stacked oval sections become meshes here. At finds the oval at a height, Around and Front turn
 * that into points on the surface, and the drawing methods join those points into faces and add
 * them to a model. Sections must rise in y, because At searches them in order. Drawing leaves the
 * loft as it was, and Between and Swollen return new ones, so one loft can serve several shapes.
 */
#include "content/models/people/Loft.h"

#include "content/models/kit/Faces.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Mesh;
using Rows = std::vector<std::vector<Vec3>>;

constexpr float EDGE_THICKNESS = 0.03f;

Shape& AddSurface(Model& model, Mesh mesh, Color color) {
    return model.Add(std::make_shared<const Mesh>(std::move(mesh))).Paint(color).Smooth();
}

/// Rows run by rising bearing, and follow each other upward.
Shape& AddRows(Model& model, const Rows& rows, Color color) {
    // All rows need the same number of points. The corners go round counter-clockwise as seen from
    // outside; another order would turn the surface inside out.
    Mesh mesh;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::vector<Vec3>& low = rows[row - 1];
        const std::vector<Vec3>& high = rows[row];
        for (std::size_t i = 1; i < low.size(); ++i) {
            AddFace(mesh, {low[i - 1], low[i], high[i], high[i - 1]});
        }
    }
    return AddSurface(model, std::move(mesh), color);
}

void AddFrontFace(Mesh& mesh, std::vector<Vec3> corners) {
    // A face that would look toward -z is reversed, so outlines and strokes may run in either
    // direction.
    if (glm::cross(corners[1] - corners[0], corners[2] - corners[0]).z < 0) {
        std::ranges::reverse(corners);
    }
    AddFace(mesh, std::move(corners));
}

} // namespace

Loft::Loft(std::vector<Section> sections, int sides) : _sections(std::move(sections)), _sides(sides) {}

// New sections are interpolated at both limits. The strict comparisons keep a section that lies
// exactly on a limit from appearing twice.
Loft Loft::Between(float low, float high) const {
    std::vector<Section> sections{At(low)};
    std::ranges::copy_if(_sections, std::back_inserter(sections),
                         [&](const Section& section) { return low < section.y && section.y < high; });
    sections.push_back(At(high));
    return {std::move(sections), _sides};
}

Loft Loft::Swollen(float lift) const {
    Loft swollen = *this;
    for (Section& section : swollen._sections) {
        // A section with width grows outward, while a point stays a point and moves along y, down
        // at the bottom and up at the top.
        if (section.halfWidth > 0) {
            section.halfWidth += lift;
            section.halfDepth += lift;
        } else {
            section.y += &section == &swollen._sections.front() ? -lift : lift;
        }
    }
    return swollen;
}

Vec3 Loft::Around(float bearing, float y, float lift) const {
    // Beyond either end this is the end section, so its own height is used below rather than the
    // one asked for.
    const Section section = At(y);
    // Wrapping makes 360 give exactly the point of 0, which closes the seam. The limits at 0 below
    // stop a negative lift from crossing the axis where the loft narrows to a point.
    const float angle = glm::radians(std::fmod(bearing, 360.0f));
    return {std::max(section.halfWidth + lift, 0.0f) * std::sin(angle), section.y,
            section.z + std::max(section.halfDepth + lift, 0.0f) * std::cos(angle)};
}

Vec3 Loft::Front(Vec2 point, float lift) const {
    // Undoes the sine in Around: with a half width of 0.16, an x of 0.08 gives 0.5 and so a
    // bearing of 30 degrees. An x beyond the outline is held at the side. The loft must have some
    // width at this height.
    const float across = glm::clamp(point.x / At(point.y).halfWidth, -1.0f, 1.0f);
    return Around(glm::degrees(std::asin(across)), point.y, lift);
}

Shape& Loft::Draw(Model& model, Color color) const {
    return Panel(model, 0, 360, color, 0);
}

Shape& Loft::DrawAbove(Model& model, const std::vector<float>& edge, Color color) const {
    return DrawCut(model, edge, true, color);
}

Shape& Loft::DrawBelow(Model& model, const std::vector<float>& edge, Color color) const {
    return DrawCut(model, edge, false, color);
}

Shape& Loft::Panel(Model& model, float fromBearing, float toBearing, Color color, float lift) const {
    // Rounding up keeps the columns no wider than the loft's own facets: 60 degrees on 12 sides
    // gives 2. The second bearing must be the greater, or there would be no columns to divide by.
    const float columns = std::ceil((toBearing - fromBearing) * static_cast<float>(_sides) / 360);
    Rows rows;
    for (const Section& section : _sections) {
        rows.emplace_back();
        for (float column = 0; column <= columns; ++column) {
            rows.back().push_back(Around(glm::mix(fromBearing, toBearing, column / columns), section.y, lift));
        }
    }
    return AddRows(model, rows, color);
}

Shape& Loft::Patch(Model& model, const std::vector<Vec2>& outline, Color color, float lift) const {
    // The patch is a fan of triangles round the mean of its corners. Only the corners and the
    // middle follow the surface; the lift has to keep the flat parts between them clear of it.
    Vec2 middle(0);
    for (const Vec2 corner : outline) {
        middle += corner / static_cast<float>(outline.size());
    }
    Mesh mesh;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        AddFrontFace(mesh, {Front(middle, lift), Front(outline[i], lift), Front(next, lift)});
    }
    return AddSurface(model, std::move(mesh), color);
}

Shape& Loft::Line(Model& model, const std::vector<Vec2>& path, float width, Color color, float lift) const {
    // The path must not be empty, or this would wrap round to a huge number.
    const std::size_t last = path.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        // The direction runs from the point before to the point after, or to the one neighbour at
        // an end. Adjoining pieces therefore share corners and bends show no gaps.
        const Vec2 along = engine::Normalized(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        const float halfWidth = width * (i == 0 || i == last ? 0.28f : 0.5f);
        return Front(path[i] + Vec2(-along.y, along.x) * halfWidth * side, lift);
    };
    Mesh mesh;
    for (std::size_t i = 0; i < last; ++i) {
        AddFrontFace(mesh, {edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)});
    }
    return AddSurface(model, std::move(mesh), color);
}

Shape& Loft::Print(Model& model, const Model& motif, float lift) const {
    Mesh mesh = *motif.Build();
    for (engine::Vertex& vertex : mesh.vertices) {
        // The motif is seen along +z but the front is seen along -z, so x is flipped, and what lay
        // nearer the viewer, at a lower z, ends up further out. Flipping both keeps the faces the
        // right way round.
        vertex.position = Front({-vertex.position.x, vertex.position.y}, lift - vertex.position.z);
        vertex.normal = engine::FORWARD;
    }
    return model.Add(std::make_shared<const Mesh>(std::move(mesh)));
}

Loft::Section Loft::At(float y) const {
    // Finds the first section above y. Heights outside the loft get the nearest end section, and
    // otherwise low.y <= y < high.y, so the division below is never by zero.
    const auto high = std::ranges::upper_bound(_sections, y, {}, &Section::y);
    if (high == _sections.begin() || high == _sections.end()) {
        return high == _sections.begin() ? _sections.front() : _sections.back();
    }
    const Section& low = *(high - 1);
    const float t = (y - low.y) / (high->y - low.y);
    return {y, glm::mix(low.halfWidth, high->halfWidth, t), glm::mix(low.halfDepth, high->halfDepth, t),
            glm::mix(low.z, high->z, t)};
}

Shape& Loft::DrawCut(Model& model, const std::vector<float>& edge, bool above, Color color) const {
    // The extra row holds the turned-in edge, first when drawing above the cut and last when
    // drawing below. Sections past the cut collapse onto it, which keeps every column equally
    // long.
    Rows rows(_sections.size() + 1);
    for (int column = 0; column <= _sides; ++column) {
        const int corner = column % _sides;
        // With 16 sides and nine heights, corner 12 reads height 4, its mirror image. With 16
        // heights each corner reads its own.
        const float cut = edge[corner < std::ssize(edge) ? corner : _sides - corner];
        const float bearing = 360.0f * static_cast<float>(corner) / static_cast<float>(_sides);
        auto row = rows.begin() + (above ? 1 : 0);
        for (const Section& section : _sections) {
            (row++)->push_back(Around(bearing, above ? std::max(section.y, cut) : std::min(section.y, cut)));
        }
        (above ? rows.front() : rows.back()).push_back(Around(bearing, cut, -EDGE_THICKNESS));
    }
    return AddRows(model, rows, color);
}

std::vector<Vec2> Oval(Vec2 centre, Vec2 radii, int corners) {
    std::vector<Vec2> outline = Arc(Vec2(0), 1, 90, 450, corners);
    // The arc ends where it began, and the repeated point would add an empty triangle to a patch.
    outline.pop_back();
    for (Vec2& corner : outline) {
        corner = centre + corner * radii;
    }
    return outline;
}

} // namespace content

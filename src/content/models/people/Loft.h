#pragma once

#include "content/models/kit/Model.h"

namespace content {

/// A rounded form given by its oval cross-sections, such as a head, a trunk or a sleeve, and the things that lie on
/// its surface. Bearings are degrees around it: 0 is the front (+z) and 90 is +x. A lift is metres off the surface.
class Loft {
public:
    struct Section {
        float y;
        float halfWidth;
        float halfDepth = halfWidth;
        float z = 0;
    };

    /// From the bottom up. An end is open unless its section is a point.
    Loft(std::vector<Section> sections, int sides);

    Loft Between(float low, float high) const;
    Loft Swollen(float lift) const;

    Vec3 Around(float bearing, float y, float lift = 0) const;
    /// The point of the front that is seen at (x, y).
    Vec3 Front(Vec2 point, float lift = 0) const;

    Shape& Draw(Model& model, Color color) const;
    /// Only what lies above, or below, an edge, which is turned in so that it looks thick. The edge's heights run
    /// from the front round to the back, one for every corner, and are mirrored unless they go all the way round.
    Shape& DrawAbove(Model& model, const std::vector<float>& edge, Color color) const;
    Shape& DrawBelow(Model& model, const std::vector<float>& edge, Color color) const;

    /// An upright strip of the surface between two bearings.
    Shape& Panel(Model& model, float fromBearing, float toBearing, Color color, float lift) const;
    /// A small flat-coloured patch on the front. The whole outline must be in sight of its middle.
    Shape& Patch(Model& model, const std::vector<Vec2>& outline, Color color, float lift) const;
    /// A brush stroke on the front, thinner at its ends.
    Shape& Line(Model& model, const std::vector<Vec2>& path, float width, Color color, float lift) const;
    /// Wraps a flat model, drawn to be seen along +z, onto the front.
    Shape& Print(Model& model, const Model& motif, float lift) const;

private:
    Section At(float y) const;
    Shape& DrawCut(Model& model, const std::vector<float>& edge, bool above, Color color) const;

    std::vector<Section> _sections;
    int _sides;
};

/// The corners of an ellipse, as an outline for `Loft::Patch`.
std::vector<Vec2> Oval(Vec2 centre, Vec2 radii, int corners = 8);

} // namespace content

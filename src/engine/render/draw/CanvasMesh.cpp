/*
 * Turns canvas quads into triangles, grouped in runs by texture and by whether they are shaped.
 * AddQuad decides whether a quad goes in whole or with its plain middle apart from its edges,
 * AddPatch clips each piece and drops it if nothing shows, and RunFor picks the run that takes its
 * vertices. The order of runs is the order of drawing, so a quad may move to an earlier run only
 * past areas it does not touch. DropWhatIsCovered works on the draw list itself.
 */
#include "engine/render/draw/CanvasMesh.h"

#include "engine/render/Shading.h"
#include "engine/render/draw/Patch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>

namespace engine {
namespace {

/// Pixels above which a shape's plain middle is drawn apart from its edge.
constexpr float LARGE_AREA = 48 * 48;

// Looks at what mixes x and y, so mirroring and half turns do not count as turned, while a quarter
// turn does.
bool IsTurned(const CanvasQuad& quad) {
    return std::abs(quad.transform[0].y) + std::abs(quad.transform[1].x) > 1e-5f;
}

// A turned quad without a texture counts as shaped, which gives its slanted edges the fringe that
// AddQuad adds.
bool IsShaped(const CanvasQuad& quad) {
    return quad.cornerRadius > 0 || quad.borderWidth > 0 || quad.softness > 0 || quad.radialFill < 1 ||
           (IsTurned(quad) && !quad.texture);
}

// Areas that merely touch, such as 0 to 10 and 10 to 20, do not overlap.
bool Overlap(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

float AreaOf(const Bounds& bounds) {
    return bounds.Size().x * bounds.Size().y;
}

} // namespace

void CanvasMesh::Add(std::span<const CanvasQuad> quads, const Mat4& toClip, float pixelsPerUnit) {
    for (const CanvasQuad& quad : quads) {
        AddQuad(quad, toClip, pixelsPerUnit);
    }
}

void CanvasMesh::AddQuad(const CanvasQuad& quad, const Mat4& toClip, float pixelsPerUnit) {
    const Vec2 size = quad.max - quad.min;
    const Vec2 scale(glm::length(quad.transform[0]), glm::length(quad.transform[1]));
    // Written as a negation so that NaN is turned away too.
    if (!(size.x > 0 && size.y > 0 && scale.x > 0 && scale.y > 0 && quad.radialFill > 0)) {
        return;
    }
    if (!IsShaped(quad)) {
        AddPatch(quad, toClip, quad.min, quad.max, false, quad.texture && IsSmallPatch(size * scale * pixelsPerUnit));
        return;
    }

    // The second part is one canvas unit in the quad's own measure: at a scale of 2 it is 0.5.
    const Vec2 fringe = quad.softness + 1.0f / scale;
    const Vec2 low = quad.min - fringe;
    const Vec2 high = quad.max + fringe;
    // A round corner cuts less than 0.3 of its radius off the diagonal.
    const Vec2 inset = 0.3f * std::min(quad.cornerRadius, std::min(size.x, size.y) / 2) + quad.borderWidth + fringe;
    // A plain quad of 200 by 100 with a radius of 10 has an inset of 3 + 1 = 4 at scale 1, so its
    // middle is 192 by 92 and is drawn apart. One of 50 by 50 leaves 42 by 42, below the limit,
    // and stays whole. The clamp keeps two negative sides from making a positive area.
    const Vec2 middle = glm::max(size - 2.0f * inset, 0.0f) * scale * pixelsPerUnit;
    if (middle.x * middle.y < LARGE_AREA || quad.radialFill < 1 || IsTurned(quad)) {
        AddPatch(quad, toClip, low, high, true, IsSmallPatch((high - low) * scale * pixelsPerUnit));
        return;
    }
    const Vec2 innerLow = quad.min + inset;
    const Vec2 innerHigh = quad.max - inset;
    // Inside a border there is nothing to draw, so the middle is left out.
    if (quad.borderWidth <= 0) {
        AddPatch(quad, toClip, innerLow, innerHigh, false);
    }
    // The lower and upper strips take the full width and the side strips only the height between
    // them. None overlap, so no translucent pixel is blended twice.
    AddPatch(quad, toClip, low, {high.x, innerLow.y}, true);
    AddPatch(quad, toClip, {low.x, innerHigh.y}, high, true);
    AddPatch(quad, toClip, {low.x, innerLow.y}, {innerLow.x, innerHigh.y}, true);
    AddPatch(quad, toClip, {innerHigh.x, innerLow.y}, {high.x, innerHigh.y}, true);
}

void CanvasMesh::AddPatch(const CanvasQuad& quad, const Mat4& toClip, Vec2 low, Vec2 high, bool shaped, bool small) {
    if (!IsTurned(quad)) {
        const Vec2 scale(quad.transform[0].x, quad.transform[1].y);
        // Brings the clip rectangle into the quad's own coordinates. A negative scale swaps its
        // ends, hence the min and max below: a clip from 10 to 50 with a shift of 30 and a scale
        // of -2 gives 10 and -10.
        const Vec2 one = (quad.clipMin - quad.transform[2]) / scale;
        const Vec2 other = (quad.clipMax - quad.transform[2]) / scale;
        const Vec2 clippedLow = glm::max(low, glm::min(one, other));
        const Vec2 clippedHigh = glm::min(high, glm::max(one, other));
        // A clipped patch must not become a triangle, which would reach past the clipped edge.
        small = small && clippedLow == low && clippedHigh == high;
        low = clippedLow;
        high = clippedHigh;
    }
    if (low.x >= high.x || low.y >= high.y || quad.clipMin.x >= quad.clipMax.x || quad.clipMin.y >= quad.clipMax.y) {
        return;
    }

    const Vec2 half = (quad.max - quad.min) / 2.0f;
    // The radius is held to half the shorter side. Without a border the width is set so large that
    // the border fills the shape.
    const Vec4 shape(std::min({quad.cornerRadius, half.x, half.y}), quad.borderWidth > 0 ? quad.borderWidth : 1e4f,
                     quad.softness, quad.radialFill);
    const auto toScreen = [&](Vec2 corner) {
        const Vec2 onCanvas = quad.transform * Vec3(corner, 1);
        // The third column is skipped because a canvas has no depth of its own.
        return toClip[0] * onCanvas.x + toClip[1] * onCanvas.y + toClip[3];
    };
    Bounds area;
    for (const Vec2 corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
        const Vec4 position = toScreen(corner);
        // The limit keeps a corner level with the eye or behind it from dividing by zero or
        // flipping its sign.
        area.Include(Vec3(Vec2(position) / std::max(position.w, 1e-3f), 0));
    }
    if (!Overlap(area, {Vec3(-1), Vec3(1)})) {
        return;
    }

    // A small patch that is all of its quad draws nothing beyond it, where a shape fades to nothing and a picture is
    // cut off, so one triangle around it draws the same pixels with a vertex and a triangle fewer. Not so a gradient,
    // which stops at the patch's edge.
    const bool asTriangle = small && quad.topColor == quad.bottomColor;
    const std::array<Vec2, 4> corners = PatchCorners(low, high, asTriangle);
    // The reference holds only until RunFor next adds a run.
    Run& run = RunFor(quad.texture, shaped, area);
    const auto first = static_cast<std::uint32_t>(run.vertices.size());
    for (const Vec2 corner : std::span(corners).first(asTriangle ? 3 : 4)) {
        // Runs from 0 at the quad's minimum to 1 at its maximum, and beyond that in the fringe.
        // Its y points up while the picture's runs down from the top left, hence the `1 - share.y`
        // below.
        const Vec2 share = (corner - quad.min) / (2.0f * half);
        run.vertices.push_back({toScreen(corner),
                                ToPixel(Premultiplied(Lerp(quad.bottomColor, quad.topColor, share.y))),
                                glm::mix(quad.uvTopLeft, quad.uvBottomRight, Vec2(share.x, 1 - share.y)),
                                {corner - quad.min - half, half},
                                shape});
    }
    for (const std::uint32_t corner : PatchTriangles(asTriangle)) {
        run.indices.push_back(first + corner);
    }
}

CanvasMesh::Run& CanvasMesh::RunFor(const Texture* texture, bool shaped, const Bounds& area) {
    const auto isOfKind = [&](const Run& run) { return run.texture == texture && run.shaped == shaped; };
    // Searches from the last run back and stops at the first that is of this kind or in the way.
    // The kind is tested first, as overlapping quads within one run still draw in order. Text can
    // thus pass a picture it does not touch and join earlier text.
    const auto stop = std::find_if(_runs.rbegin(), _runs.rend(), [&](const Run& run) {
        return isOfKind(run) ||
               std::ranges::any_of(run.areas, [&](const Bounds& other) { return Overlap(area, other); });
    });
    Run& run = stop != _runs.rend() && isOfKind(*stop) ? *stop : _runs.emplace_back(Run{texture, shaped});

    Bounds joined = area;
    if (!run.areas.empty()) {
        joined.Include(run.areas.back());
        // Two areas of 10 by 10 with a gap of 2 join into 220, below 1.5 times 200, and become
        // one. With a gap of 20 they would make 400 and stay apart. A joined area can only report
        // more overlap, which costs a run but keeps the order right.
        if (AreaOf(joined) < 1.5f * (AreaOf(area) + AreaOf(run.areas.back()))) {
            run.areas.back() = joined;
            return run;
        }
    }
    run.areas.push_back(area);
    return run;
}

bool DropWhatIsCovered(CanvasDrawList& list, Vec2 screenSize) {
    // The search runs from the front, so it finds the foremost cover and the most can be dropped.
    const auto cover = std::find_if(list.screen.rbegin(), list.screen.rend(), [&](const CanvasQuad& quad) {
        const Vec2 low = glm::max(quad.transform * Vec3(quad.min, 1), quad.clipMin);
        const Vec2 high = glm::min(quad.transform * Vec3(quad.max, 1), quad.clipMax);
        // The larger of the gaps at the two ends of each axis: on a width of 1920, a quad from 0.2
        // to 1919.7 leaves 0.3 and still covers.
        const Vec2 gap = glm::max(low, screenSize - high);
        return gap.x < 0.5f && gap.y < 0.5f && !IsShaped(quad) && !quad.texture && quad.topColor.a >= 1 &&
               quad.bottomColor.a >= 1;
    });
    if (cover == list.screen.rend()) {
        return false;
    }
    // `base()` points one past the cover, so the step back keeps the cover itself in the list.
    list.screen.erase(list.screen.begin(), std::prev(cover.base()));
    list.world.clear();
    return true;
}

} // namespace engine

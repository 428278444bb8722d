#include "engine/render/draw/CanvasMesh.h"

#include "engine/render/Shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

/// Pixels above which a shape's plain middle is drawn apart from its edge.
constexpr float LARGE_AREA = 48 * 48;

bool IsTurned(const CanvasQuad& quad) {
    return std::abs(quad.transform[0].y) + std::abs(quad.transform[1].x) > 1e-5f;
}

bool IsShaped(const CanvasQuad& quad) {
    return quad.cornerRadius > 0 || quad.borderWidth > 0 || quad.softness > 0 || quad.radialFill < 1 ||
           (IsTurned(quad) && !quad.texture);
}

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
    if (!(size.x > 0 && size.y > 0 && scale.x > 0 && scale.y > 0 && quad.radialFill > 0)) {
        return;
    }
    if (!IsShaped(quad)) {
        AddPatch(quad, toClip, quad.min, quad.max, false);
        return;
    }

    const Vec2 fringe = quad.softness + 1.0f / scale;
    const Vec2 low = quad.min - fringe;
    const Vec2 high = quad.max + fringe;
    // A round corner cuts less than 0.3 of its radius off the diagonal.
    const Vec2 inset = 0.3f * std::min(quad.cornerRadius, std::min(size.x, size.y) / 2) + quad.borderWidth + fringe;
    const Vec2 middle = glm::max(size - 2.0f * inset, 0.0f) * scale * pixelsPerUnit;
    if (middle.x * middle.y < LARGE_AREA || quad.radialFill < 1 || IsTurned(quad)) {
        AddPatch(quad, toClip, low, high, true);
        return;
    }
    const Vec2 innerLow = quad.min + inset;
    const Vec2 innerHigh = quad.max - inset;
    if (quad.borderWidth <= 0) {
        AddPatch(quad, toClip, innerLow, innerHigh, false);
    }
    AddPatch(quad, toClip, low, {high.x, innerLow.y}, true);
    AddPatch(quad, toClip, {low.x, innerHigh.y}, high, true);
    AddPatch(quad, toClip, {low.x, innerLow.y}, {innerLow.x, innerHigh.y}, true);
    AddPatch(quad, toClip, {innerHigh.x, innerLow.y}, {high.x, innerHigh.y}, true);
}

void CanvasMesh::AddPatch(const CanvasQuad& quad, const Mat4& toClip, Vec2 low, Vec2 high, bool shaped) {
    if (!IsTurned(quad)) {
        const Vec2 scale(quad.transform[0].x, quad.transform[1].y);
        const Vec2 one = (quad.clipMin - quad.transform[2]) / scale;
        const Vec2 other = (quad.clipMax - quad.transform[2]) / scale;
        low = glm::max(low, glm::min(one, other));
        high = glm::min(high, glm::max(one, other));
    }
    if (low.x >= high.x || low.y >= high.y || quad.clipMin.x >= quad.clipMax.x || quad.clipMin.y >= quad.clipMax.y) {
        return;
    }

    const Vec2 half = (quad.max - quad.min) / 2.0f;
    const Vec4 shape(std::min({quad.cornerRadius, half.x, half.y}), quad.borderWidth > 0 ? quad.borderWidth : 1e4f,
                     quad.softness, quad.radialFill);
    const Vec2 corners[] = {low, {low.x, high.y}, high, {high.x, low.y}};
    std::array<CanvasVertex, 4> vertices;
    Bounds area;
    for (int index = 0; index < 4; ++index) {
        const Vec2 share = (corners[index] - quad.min) / (2.0f * half);
        const Vec2 onCanvas = quad.transform * Vec3(corners[index], 1);
        const Vec4 position = toClip[0] * onCanvas.x + toClip[1] * onCanvas.y + toClip[3];
        vertices[index] = {position,
                           ToPixel(Premultiplied(Lerp(quad.bottomColor, quad.topColor, share.y))),
                           glm::mix(quad.uvTopLeft, quad.uvBottomRight, Vec2(share.x, 1 - share.y)),
                           {corners[index] - quad.min - half, half},
                           shape};
        area.Include(Vec3(Vec2(position) / std::max(position.w, 1e-3f), 0));
    }
    if (Overlap(area, {Vec3(-1), Vec3(1)})) {
        std::vector<CanvasVertex>& run = RunFor(quad.texture, shaped, area).vertices;
        run.insert(run.end(), vertices.begin(), vertices.end());
    }
}

CanvasMesh::Run& CanvasMesh::RunFor(const Texture* texture, bool shaped, const Bounds& area) {
    const auto isOfKind = [&](const Run& run) { return run.texture == texture && run.shaped == shaped; };
    const auto stop = std::find_if(_runs.rbegin(), _runs.rend(), [&](const Run& run) {
        return isOfKind(run) ||
               std::ranges::any_of(run.areas, [&](const Bounds& other) { return Overlap(area, other); });
    });
    Run& run = stop != _runs.rend() && isOfKind(*stop) ? *stop : _runs.emplace_back(Run{texture, shaped});

    Bounds joined = area;
    if (!run.areas.empty()) {
        joined.Include(run.areas.back());
        if (AreaOf(joined) < 1.5f * (AreaOf(area) + AreaOf(run.areas.back()))) {
            run.areas.back() = joined;
            return run;
        }
    }
    run.areas.push_back(area);
    return run;
}

bool DropWhatIsCovered(CanvasDrawList& list, Vec2 screenSize) {
    const auto cover = std::find_if(list.screen.rbegin(), list.screen.rend(), [&](const CanvasQuad& quad) {
        const Vec2 low = glm::max(quad.transform * Vec3(quad.min, 1), quad.clipMin);
        const Vec2 high = glm::min(quad.transform * Vec3(quad.max, 1), quad.clipMax);
        const Vec2 gap = glm::max(low, screenSize - high);
        return gap.x < 0.5f && gap.y < 0.5f && !IsShaped(quad) && !quad.texture && quad.topColor.a >= 1 &&
               quad.bottomColor.a >= 1;
    });
    if (cover == list.screen.rend()) {
        return false;
    }
    list.screen.erase(list.screen.begin(), std::prev(cover.base()));
    list.world.clear();
    return true;
}

} // namespace engine

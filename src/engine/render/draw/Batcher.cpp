/*
 * Turns surfaces into runs of indices in a frame and describes those runs as batches. Each Add
 * notes where the frame's indices end, has Append put in what the sieve leaves of a surface, and
 * calls Close to make a batch of what was added or extend the last one. AddOpaque and AddBlended
 * only choose the order in which surfaces get there.
 */
#include "engine/render/draw/Batcher.h"

#include "engine/render/draw/View.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {

Batcher::Batcher(Frame& frame, const View& view) : _frame(frame), _view(view), _sieve(view) {}

void Batcher::AddOpaque(std::vector<Batch>& batches, const Surfaces& surfaces) {
    std::vector<Surfaces> byStyle;
    for (const Surface* surface : NearestFirst(surfaces, false)) {
        // A style's list is opened by its nearest surface, so the styles themselves also go from
        // near to far. No list is ever empty, which `list[0]` depends on.
        const auto alike =
            std::ranges::find(byStyle, surface->style, [](const Surfaces& list) { return list[0]->style; });
        (alike != byStyle.end() ? *alike : byStyle.emplace_back()).push_back(surface);
    }
    for (const Surfaces& alike : byStyle) {
        Add(batches, alike, alike[0]->style);
    }
}

void Batcher::AddBlended(std::vector<Batch>& batches, const Surfaces& surfaces) {
    const Surfaces sorted = NearestFirst(surfaces, true);
    // Surfaces go in one at a time, so neighbours share a batch only if their styles match: styles
    // A, A, B, A make three batches, as joining the last A to the first would break the order.
    std::for_each(sorted.rbegin(), sorted.rend(), [&](const Surface* surface) { Add(batches, *surface); });
}

void Batcher::Add(std::vector<Batch>& batches, const Surfaces& surfaces, const DrawStyle& style) {
    const std::size_t first = _frame.indices.size();
    std::vector<std::uint32_t> cut;
    bool hazy = false;
    for (const Surface* surface : surfaces) {
        // The given style decides for all of them whether they count as scenery, whatever their
        // own styles say.
        Append(*surface, style.scenery, &cut);
        hazy = hazy || _view.IsHazy(surface->bounds);
    }
    // What the screen's edge cuts is mostly near, so it goes first.
    _frame.indices.insert(_frame.indices.begin() + std::ptrdiff_t(first), cut.begin(), cut.end());
    Close(batches, style, first, hazy);
}

void Batcher::Add(std::vector<Batch>& batches, const Surface& surface) {
    const std::size_t first = _frame.indices.size();
    Append(surface, surface.style.scenery, nullptr);
    Close(batches, surface.style, first, _view.IsHazy(surface.bounds));
}

void Batcher::Append(const Surface& surface, bool asScenery, std::vector<std::uint32_t>* cut) {
    const std::size_t firstKept = _frame.indices.size();
    const std::size_t firstCut = cut ? cut->size() : 0;
    // Scenery hands its first vertex to the sieve and copies no vertices. Other surfaces pass 0,
    // so their indices still count within the surface and can be looked up in `_numbers`.
    _sieve.Sift(surface, asScenery ? static_cast<std::uint32_t>(surface.firstVertex) : 0, _frame.indices, cut);
    if (asScenery) {
        return;
    }
    // Only the vertices of the triangles that are left go into the frame.
    constexpr std::uint32_t NOT_YET = UINT32_MAX;
    _numbers.assign(surface.vertices.size(), NOT_YET);
    // Copies a vertex at its first use and renumbers the indices: with 100 vertices in the frame,
    // 7, 9, 7 becomes 100, 101, 100. Both lists share `_numbers`, so a vertex used by kept and cut
    // triangles is copied once.
    const auto takeIn = [&](std::span<std::uint32_t> indices) {
        for (std::uint32_t& index : indices) {
            if (_numbers[index] == NOT_YET) {
                _numbers[index] = static_cast<std::uint32_t>(_frame.vertices.size());
                _frame.vertices.push_back(surface.vertices[index]);
            }
            index = _numbers[index];
        }
    };
    // Only this surface's indices may be renumbered, since those before them already refer to the
    // frame.
    takeIn(std::span(_frame.indices).subspan(firstKept));
    if (cut) {
        takeIn(std::span(*cut).subspan(firstCut));
    }
}

void Batcher::Close(std::vector<Batch>& batches, const DrawStyle& style, std::size_t first, bool hazy) {
    if (_frame.indices.size() == first) {
        return;
    }
    // A batch can grow only if its indices end where the new ones start: one from 30 with 60
    // indices takes those from 90 on. Indices added for another list in between would break that.
    if (batches.empty() || batches.back().style != style || batches.back().first + batches.back().count != first) {
        batches.push_back({style, first});
    }
    batches.back().count += _frame.indices.size() - first;
    // One hazy surface makes the whole batch hazy.
    batches.back().hazy |= hazy;
}

Batcher::Surfaces Batcher::NearestFirst(const Surfaces& surfaces, bool blended) const {
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t index = 0; index < surfaces.size(); ++index) {
        if (surfaces[index]->style.blended == blended) {
            // The index settles ties, so surfaces at equal distances keep a fixed order.
            order.emplace_back(glm::distance(surfaces[index]->bounds.Centre(), _view.eye), index);
        }
    }
    std::ranges::sort(order);
    Surfaces sorted;
    for (const auto& [distance, index] : order) {
        sorted.push_back(surfaces[index]);
    }
    return sorted;
}

} // namespace engine

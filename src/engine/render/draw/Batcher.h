#pragma once

#include "engine/render/draw/Frame.h"
#include "engine/render/draw/TriangleSieve.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Puts surfaces into a frame, in the best order and the fewest batches.
class Batcher {
public:
    using Surfaces = std::vector<const Surface*>;

    Batcher(Frame& frame, const View& view);

    /// Adds the opaque ones style by style, and from near to far so that what is hidden is seldom shaded.
    void AddOpaque(std::vector<Batch>& batches, const Surfaces& surfaces);
    /// Adds the blended ones from far to near.
    void AddBlended(std::vector<Batch>& batches, const Surfaces& surfaces);
    /// Adds them all in one batch of that style, their triangles in any order.
    void Add(std::vector<Batch>& batches, const Surfaces& surfaces, const DrawStyle& style = {});
    /// Keeps the order of its triangles.
    void Add(std::vector<Batch>& batches, const Surface& surface);

private:
    void Append(const Surface& surface, bool asScenery, std::vector<std::uint32_t>* cut);
    /// Puts the indices from `first` on into a batch: the last one if it is of that style.
    void Close(std::vector<Batch>& batches, const DrawStyle& style, std::size_t first, bool hazy);
    Surfaces NearestFirst(const Surfaces& surfaces, bool blended) const;

    Frame& _frame;
    const View& _view;
    TriangleSieve _sieve;
    /// In the frame, of the vertices of the surface that is being added.
    std::vector<std::uint32_t> _numbers;
};

} // namespace engine

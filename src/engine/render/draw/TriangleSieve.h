#pragma once

#include "engine/render/draw/Surface.h"

#include <cstdint>
#include <vector>

namespace engine {

class View;

/// Picks out the triangles of a surface that can colour a pixel. Of a detailed model across the room they are few,
/// and sieving a triangle here costs a small part of what drawing it costs a driver without a GPU.
class TriangleSieve {
public:
    explicit TriangleSieve(const View& view) : _view(view) {}

    /// Appends the triangles' corners, each raised by `base`. Given a list `cut`, those that the screen's edge cuts go
    /// there: a software driver takes a slower path for a whole run of triangles that holds one.
    void Sift(const Surface& surface, std::uint32_t base, std::vector<std::uint32_t>& indices,
              std::vector<std::uint32_t>* cut);

private:
    struct Projected {
        /// The nearest pixel centres that are not left of or below the vertex.
        std::int16_t column;
        std::int16_t row;
        /// A bit for each side of the view that it lies beyond.
        std::uint8_t beyond;
        /// It lies so near a row or column of pixel centres that the driver may round it to the other side.
        bool doubtful;
    };

    const View& _view;
    std::vector<Projected> _projected;
};

} // namespace engine

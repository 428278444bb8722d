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
    void Project(const std::vector<DrawVertex>& vertices, const Bounds& window);

    const View& _view;
    /// Where each vertex falls on the screen, in a few fields of bits.
    std::vector<std::int32_t> _projected;
};

} // namespace engine

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bake {

using engine::Color;
using engine::Vec2;

/// Flat shapes painted over each other. Whatever its pixels, it is 320 by 180 units from its top left corner.
class Picture {
public:
    static constexpr float WIDTH = 320;
    static constexpr float HEIGHT = 180;

    explicit Picture(glm::ivec2 pixels);

    void Polygon(const std::vector<Vec2>& corners, Color color);
    void Box(Vec2 corner, Vec2 size, Color color);
    void RoundBox(Vec2 corner, Vec2 size, float radius, Color color);
    void Oval(Vec2 center, Vec2 radii, Color color);
    void Disc(Vec2 center, float radius, Color color) { Oval(center, Vec2(radius), color); }
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// A band across the whole picture.
    void Gradient(float top, float bottom, Color topColor, Color bottomColor);
    /// In blocky figures, each `dot` times 3 by 5.
    void Number(Vec2 corner, int value, int digits, float dot, Color color);

    /// Has `draw` paint around another origin, turned clockwise by `radians` and scaled.
    void At(Vec2 origin, float radians, float scale, const std::function<void()>& draw);
    /// Has `draw` paint twice, the second time mirrored left to right.
    void Mirrored(const std::function<void()>& draw);

    glm::ivec2 Pixels() const { return _size / OVERSAMPLING; }
    /// Three bytes for each pixel, in rows from the top.
    std::vector<std::uint8_t> ToRgb() const;

private:
    static constexpr int OVERSAMPLING = 2;

    void Transformed(const glm::mat3& transform, const std::function<void()>& draw);

    glm::ivec2 _size;
    std::vector<Color> _samples;
    glm::mat3 _toSamples;
};

} // namespace bake

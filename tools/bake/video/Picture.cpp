/*
 * Paints flat shapes into a grid of samples finer than the pixels, then averages the samples down
 * to bytes. Each shape becomes an outline in picture units, which Polygon carries through the
 * current transform and fills row by row. At and Mirrored change that transform just while their
 * callback runs, so they can be nested. Later shapes cover earlier ones, so the order of calls
 * matters.
 */
#include "tools/bake/video/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr int QUARTER_TURN_CORNERS = 8;

/// An octal digit for each of a figure's five rows.
constexpr std::array<int, 10> FIGURES{075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};

/// The outline of a box whose corners are quarters of an oval.
std::vector<Vec2> Rounded(Vec2 center, Vec2 halfCore, Vec2 radii) {
    std::vector<Vec2> corners;
    float start = 0;
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Both ends of a quarter are included, which makes 9 corners; the straight sides come from
        // joining one quarter's last corner to the next one's first.
        for (float i = 0; i <= QUARTER_TURN_CORNERS; ++i) {
            const float angle = (start + i / QUARTER_TURN_CORNERS) * engine::PI / 2;
            corners.push_back(center + side * halfCore + Vec2(std::cos(angle), std::sin(angle)) * radii);
        }
        ++start;
    }
    return corners;
}

} // namespace

// The width's factor scales the height too, so the units fill the grid only if the pixels are 16
// by 9. With 640 pixels across there are 1280 samples, 4 to a unit.
Picture::Picture(glm::ivec2 pixels) : _size(pixels * OVERSAMPLING), _samples(_size.x * _size.y), _toSamples(1) {
    _toSamples[0][0] = _toSamples[1][1] = static_cast<float>(_size.x) / WIDTH;
}

void Picture::Polygon(const std::vector<Vec2>& corners, Color color) {
    std::vector<Vec2> placed;
    for (const Vec2 corner : corners) {
        placed.emplace_back(_toSamples * glm::vec3(corner, 1));
    }
    // Gives the first sample whose middle is at or past the position: an edge at 2.3 and one at
    // 5.7 enclose samples 2 to 5. Shapes that share an edge thus neither overlap nor leave a gap.
    const auto sampleAt = [](float position, int count) {
        return std::clamp(static_cast<int>(std::ceil(position - 0.5f)), 0, count);
    };
    const auto [top, bottom] = std::ranges::minmax(placed, {}, [](Vec2 corner) { return corner.y; });
    const Color paint = color * color.a;

    std::vector<int> crossings;
    for (int row = sampleAt(top.y, _size.y); row < sampleAt(bottom.y, _size.y); ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        crossings.clear();
        Vec2 from = placed.back();
        for (const Vec2 to : placed) {
            // An end that lies right on the row counts for one side alone. This keeps the
            // crossings even in number, as the pairs below need, and skips level edges, which
            // would divide by zero.
            if ((from.y <= y) != (to.y <= y)) {
                crossings.push_back(sampleAt(glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y)), _size.x));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i < crossings.size(); i += 2) {
            for (int column = crossings[i]; column < crossings[i + 1]; ++column) {
                Color& sample = _samples[row * _size.x + column];
                sample = sample * (1 - color.a) + paint;
            }
        }
    }
}

void Picture::Box(Vec2 corner, Vec2 size, Color color) {
    Polygon({corner, corner + Vec2(size.x, 0), corner + size, corner + Vec2(0, size.y)}, color);
}

void Picture::RoundBox(Vec2 corner, Vec2 size, float radius, Color color) {
    // The radius must be at most half the shorter side, or the core turns negative and the corners
    // cross over.
    Polygon(Rounded(corner + size / 2.0f, size / 2.0f - radius, Vec2(radius)), color);
}

void Picture::Oval(Vec2 center, Vec2 radii, Color color) {
    Polygon(Rounded(center, Vec2(0), radii), color);
}

void Picture::Line(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * (width / 2);
    Polygon({from + side, to + side, to - side, from - side}, color);
}

void Picture::Gradient(float top, float bottom, Color topColor, Color bottomColor) {
    for (float y = top; y < bottom; ++y) {
        Box({0, y}, {WIDTH, 1}, engine::Lerp(topColor, bottomColor, (y - top) / (bottom - top)));
    }
}

void Picture::Number(Vec2 corner, int value, int digits, float dot, Color color) {
    // Goes from the last place backward, so 7 in two digits gives 07, and higher digits that do
    // not fit are dropped. A negative value would index before the table.
    for (int place = digits - 1; place >= 0; --place, value /= 10) {
        for (int bit = 0; bit < 15; ++bit) {
            if (FIGURES[value % 10] >> bit & 1) {
                // Bit 0 is the lower right dot and bit 14 the upper left; the 4 leaves one dot
                // free between figures.
                Box(corner + Vec2(4 * place + 2 - bit % 3, 4 - bit / 3) * dot, Vec2(dot), color);
            }
        }
    }
}

void Picture::At(Vec2 origin, float radians, float scale, const std::function<void()>& draw) {
    const Vec2 right = Vec2(std::cos(radians), std::sin(radians)) * scale;
    Transformed({right.x, right.y, 0, -right.y, right.x, 0, origin.x, origin.y, 1}, draw);
}

void Picture::Mirrored(const std::function<void()>& draw) {
    draw();
    Transformed({-1, 0, 0, 0, 1, 0, 0, 0, 1}, draw);
}

void Picture::Transformed(const glm::mat3& transform, const std::function<void()>& draw) {
    const glm::mat3 outer = _toSamples;
    // With the new transform on the right, a nested one works within the units of the one around
    // it.
    _toSamples = outer * transform;
    draw();
    _toSamples = outer;
}

std::vector<std::uint8_t> Picture::ToRgb() const {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < _size.y; y += OVERSAMPLING) {
        for (int x = 0; x < _size.x; x += OVERSAMPLING) {
            Color sum;
            for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i) {
                sum = sum + _samples[(y + i / OVERSAMPLING) * _size.x + x + i % OVERSAMPLING];
            }
            for (const float channel : {sum.r, sum.g, sum.b}) {
                bytes.push_back(
                    static_cast<std::uint8_t>(std::min(channel / (OVERSAMPLING * OVERSAMPLING), 1.0f) * 255));
            }
        }
    }
    return bytes;
}

} // namespace bake

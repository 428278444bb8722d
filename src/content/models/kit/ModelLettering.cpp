/*
 * Draws text as line strokes on a small grid. Strokes looks up each character, reads its digits
 * into points and scales them to the wanted height; Text then draws every stroke flat, while Neon
 * bends a tube along it and lays a pale line on top. Both gather the strokes in a local Model and
 * add that as a single shape, so the caller can place or colour the whole line of text at once.
 */
#include "content/models/kit/Model.h"

#include <map>

namespace content {

namespace {

constexpr float GRID_WIDTH = 4;
constexpr float GRID_HEIGHT = 6;
// Leaves 1.8 grid units between one letter's cell and the next.
constexpr float GRID_ADVANCE = 5.8f;

/// Each glyph is strokes parted by spaces, each stroke a run of points, each point an x and a y digit on the grid.
const std::map<char, std::string_view> GLYPHS = {
    {'A', "000416364440 0242"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "464130100102"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006 062346 4640"},
    {'N', "0006 0640 4046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "0620 2046"},
    {'W', "0600 002340 4046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "0646 4600 0040"},
    {'0', "100105163645413010"},
    {'1', "1526 2620 1030"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "160242 3430"},
    {'5', "460604344341301001"},
    {'6', "36160501103041433404"},
    {'7', "064645 4510"},
    {'8', "130405163645443313 1302011030414233"},
    {'9', "10304145361605031242"},
    {'-', "1333"},
    {'+', "0343 2125"},
    {'.', "2021"},
    {':', "2122 2425"},
    {'/', "1036"},
    {'!', "2622 2021"},
    {'$', "4515041333423101 2620"},
};

/// The strokes of a line of text, centred on the origin. What has no glyph is a space.
std::vector<std::vector<Vec2>> Strokes(std::string_view text, float height) {
    // The last letter counts with its width alone, not its advance: two letters measure 5.8 + 4 =
    // 9.8 units, so the pen starts at x = -4.9. For an empty text the width means nothing, but
    // then the loop does not run.
    const float width = float(text.size() - 1) * GRID_ADVANCE + GRID_WIDTH;
    Vec2 pen = Vec2(width, GRID_HEIGHT) / -2.0f;
    std::vector<std::vector<Vec2>> strokes;
    for (char letter : text) {
        if (const auto glyph = GLYPHS.find(letter); glyph != GLYPHS.end()) {
            strokes.emplace_back();
            for (std::string_view rest = glyph->second; !rest.empty(); rest.remove_prefix(2)) {
                // A space opens a new stroke and is dropped, so that the next two characters are
                // again an x and a y digit.
                if (rest.front() == ' ') {
                    strokes.emplace_back();
                    rest.remove_prefix(1);
                }
                // In a lone letter 0.6 high the pen is at (-2, -3) and the scale is 0.1, so the
                // digits 06 become (-0.2, 0.3).
                strokes.back().push_back((pen + Vec2(rest[0] - '0', rest[1] - '0')) * (height / GRID_HEIGHT));
            }
        }
        // Also moves on for characters without a glyph, which is what leaves the gap.
        pen.x += GRID_ADVANCE;
    }
    return strokes;
}

} // namespace

Shape& Model::Text(std::string_view text, float height, Color color, float weight) {
    Model letters;
    for (const auto& stroke : Strokes(text, height)) {
        letters.Stroke(stroke, height * weight, color);
    }
    return Add(letters);
}

Shape& Model::Neon(std::string_view text, float height, Color color) {
    Model letters;
    for (const auto& stroke : Strokes(text, height)) {
        // The four-sided tube's flat side lies at about 0.71 of this radius, so the core at 0.8
        // clears it.
        const float radius = height * 0.08f;
        letters.Tube(Upright(stroke), radius, color);
        // The white-hot core, just in front of the tube's flat side.
        letters.Stroke(stroke, radius * 0.55f, engine::Lerp(color, engine::colors::WHITE, 0.7f))
            .At(0, 0, -0.8f * radius);
    }
    return Add(letters).Glow();
}

} // namespace content

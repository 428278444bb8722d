/*
 * Builds the five keyboards, one per star grade. Keyboard lays out the body and a grid of keys and
 * asks the grade's callback for the colour of each key, so a grade is a Board plus a few extras,
 * such as a cable, a wrist rest or a media bar. Row 0 and the wrist rest lie towards -z, the
 * player's side, and cables leave towards +z.
 */
#include "content/models/components/ComponentModels.h"
#include "content/models/components/Rainbow.h"
#include "content/models/kit/Model.h"

#include <functional>

namespace content {

using namespace palette;

namespace {

constexpr float KEY_PITCH = 0.03f;
constexpr int COLUMNS = 13;
constexpr int ROWS = 4; ///< row 0 holds the space bar
// The grid plus a margin of 12 mm on either side: 13 * 0.03 + 0.024 = 0.414.
constexpr float WIDTH = COLUMNS * KEY_PITCH + 0.024f;
constexpr float DEPTH = ROWS * KEY_PITCH + 0.024f;

struct Key {
    int column;
    int row;

    /// The four that walk a game's hero about, and escape.
    bool IsForGaming() const {
        return (row == 1 && column >= 1 && column <= 3) || (row == 2 && column == 2) || (row == 3 && column == 0);
    }
    bool IsAtEdge() const { return column == 0 || column == COLUMNS - 1; }
    float Along() const { return static_cast<float>(column) / (COLUMNS - 1); }
};

struct Board {
    Color body;
    float thickness;
    float keyHeight;
    std::function<Color(Key)> keyColor; ///< a clear colour leaves the key out
    float keyGlow = 0;
};

Model Keyboard(const Board& board) {
    constexpr int SPACE_COLUMN = 3;
    constexpr int SPACE_WIDTH = 6;

    Model keyboard;
    keyboard.BevelBox({WIDTH, board.thickness, DEPTH}, 0.004f, board.body).On(0, 0, 0);
    // A dark bed just above the body, seen between the keys and where a key is left out.
    keyboard.Quad({COLUMNS * KEY_PITCH, ROWS * KEY_PITCH}, board.body.Shaded(0.5f))
        .Pitch(90)
        .At(0, board.thickness + 0.001f, 0);
    for (int row = 0; row < ROWS; ++row) {
        // Steps by the width of the key just handled, also after `continue`. The space bar starts
        // at column 3 and spans 6 cells, so the next key in row 0 is at column 9.
        for (int column = 0, span = 1; column < COLUMNS; column += span) {
            span = row == 0 && column == SPACE_COLUMN ? SPACE_WIDTH : 1;
            const Color color = board.keyColor({column, row});
            if (color == engine::colors::CLEAR) {
                continue;
            }
            const Vec2 foot = Vec2(span, 1) * KEY_PITCH - 0.003f;
            // Turns cells into a position about the middle of the board. Column 0 gives (0 + (1 -
            // 13) / 2) * 0.03 = -0.18 and the space bar (3 + (6 - 13) / 2) * 0.03 = -0.015. The
            // vectors hold floats, so the halves are not cut off.
            const Vec2 centre = (Vec2(column, row) + Vec2(span - COLUMNS, 1 - ROWS) / 2.0f) * KEY_PITCH;
            keyboard.TaperedBox(foot, foot - 0.007f, board.keyHeight, color.Shaded(0.55f))
                .FadeUp(color)
                .Without(-engine::UP)
                .On(centre.x, board.thickness, centre.y)
                .Glow(board.keyGlow);
        }
    }
    return keyboard;
}

void AddCable(Model& keyboard, Color color) {
    keyboard.Tube(
        {{-0.1f, 0.005f, DEPTH / 2}, {-0.11f, 0.004f, 0.11f}, {-0.06f, 0.004f, 0.15f}, {-0.07f, 0.004f, 0.19f}},
        0.0035f, color, 3);
}

void AddWristRest(Model& keyboard, Color color, Color light) {
    keyboard.TaperedBox({WIDTH, 0.055f}, {WIDTH - 0.02f, 0.035f}, 0.016f, color, {0, 0.008f})
        .On(0, 0, -DEPTH / 2 - 0.032f);
    // Reaches 4 mm beyond the body on each side, so it shows as a line of light around the foot.
    keyboard.Box({WIDTH + 0.008f, 0.005f, DEPTH + 0.008f}, light).On(0, 0.002f, 0).Glow();
}

Model Yellowed() {
    Model keyboard = Keyboard({BEIGE, 0.024f, 0.012f, [](Key key) {
                                   const bool lost = key.column == 9 && key.row == 2;
                                   return lost ? engine::colors::CLEAR : key.IsAtEdge() ? GREY : CREAM;
                               }});
    AddCable(keyboard, BEIGE);
    return keyboard;
}

Model Slim() {
    Model keyboard = Keyboard({STEEL, 0.011f, 0.004f, [](Key) { return SLATE; }});
    AddCable(keyboard, CHARCOAL);
    return keyboard;
}

Model Mechanical() {
    Model keyboard = Keyboard({CHARCOAL, 0.02f, 0.012f, [](Key key) { return key.IsForGaming() ? NEON_RED : GREY; }});
    keyboard.Box({WIDTH + 0.004f, 0.005f, DEPTH + 0.004f}, RED).On(0, 0.003f, 0).Glow(0.6f);
    AddCable(keyboard, RED);
    return keyboard;
}

Model Backlit() {
    Model keyboard =
        Keyboard({WHITE, 0.02f, 0.011f, [](Key key) { return key.IsForGaming() ? WHITE : NEON_CYAN; }, 0.7f});
    AddWristRest(keyboard, STEEL, NEON_CYAN);
    return keyboard;
}

Model Tournament() {
    // The colour depends on the column alone, so each column has one hue. The space bar takes that
    // of its first column, 3 / 12 = 0.25.
    Model keyboard = Keyboard({BLACK, 0.021f, 0.012f, [](Key key) { return Rainbow(key.Along()); }, 1});
    AddWristRest(keyboard, CHARCOAL, NEON_MAGENTA);

    // A media bar with a display and a volume knob.
    keyboard.Box({WIDTH - 0.01f, 0.024f, 0.032f}, BLACK).On(0, 0, DEPTH / 2 + 0.014f);
    keyboard.Quad({0.11f, 0.016f}, NEON_CYAN).Pitch(90).At(0, 0.025f, DEPTH / 2 + 0.014f).Glow();
    keyboard.Cylinder(0.014f, 0.016f, BRASS).On(0.175f, 0.024f, DEPTH / 2 + 0.014f);
    return keyboard;
}

} // namespace

// `stars` must be from 1 to 5. The first call builds all five, which also runs the colour
// callbacks; they are not asked again.
MeshPtr KeyboardModel(int stars) {
    static const MeshPtr MODELS[] = {Yellowed().Build(), Slim().Build(), Mechanical().Build(), Backlit().Build(),
                                     Tournament().Build()};
    return MODELS[stars - 1];
}

} // namespace content

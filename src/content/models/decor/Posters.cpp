/*
 * Draws posters as stacks of flat coloured shapes and puts the chosen one in a black frame. A
 * Print starts as a sheet with a vertical fade, and a drawing function adds shapes from back to
 * front, so the order of its calls decides what covers what. PosterModel picks the function by the
 * enumerator's value, runs only that one and adds the resulting model to the frame. Coordinates
 * are measured from the middle of the sheet, with y upwards.
 */
#include "content/models/decor/Posters.h"

#include "content/models/Palette.h"

#include <array>

namespace content {

using namespace palette;

namespace {

constexpr Vec2 PAPER{0.64f, 0.89f};
constexpr float RIGHT_EDGE = PAPER.x / 2;
constexpr float BOTTOM_EDGE = -PAPER.y / 2;

/// Lays shapes one over another, each just far enough in front of the last to be told from it.
class Print {
public:
    Print(Color bottom, Color top) { _model.Quad(PAPER, bottom).FadeUp(top); }

    Shape& Polygon(const std::vector<Vec2>& outline, Color color) { return Lift(_model.Polygon(outline, color)); }
    Shape& Disc(Vec2 centre, float radius, Color color) {
        // Lift has already set the depth and this At adds to it, so the 0 keeps the layer. Larger
        // discs get 16 sides, as the corners of 8 would show.
        return Lift(_model.Disc(radius, color, radius > 0.1f ? 16 : 8)).At({centre, 0});
    }
    Shape& Patch(Vec2 centre, Vec2 size, Color color) { return Lift(_model.Quad(size, color)).At({centre, 0}); }
    Shape& Line(const std::vector<Vec2>& path, float width, Color color) {
        return Lift(_model.Stroke(path, width, color));
    }
    void Stars() {
        for (Vec2 star : {Vec2(-0.24f, 0.36f), Vec2(0.22f, 0.39f), Vec2(0.26f, 0.16f), Vec2(-0.26f, 0.05f),
                          Vec2(-0.1f, 0.4f), Vec2(0.24f, -0.2f)}) {
            // Stars take no layer number. They lie at the depth the first lifted shape gets too,
            // so that shape must keep clear of them: in Planet its radius is 0.19 and the nearest
            // star is 0.26 from its centre.
            _model.Disc(0.012f, CREAM, 4).Roll(45).At({star, -LAYER});
        }
    }
    void Title(std::string_view text, Color color) { Lift(_model.Text(text, 0.06f, color, 0.2f)).At(0, -0.37f, 0); }

    // Refers to the Print's own model, so the result is valid only while the Print lives.
    const Model& Finished() const { return _model; }

private:
    static constexpr float LAYER = 0.0012f;

    // Counting starts at 1, so the first shape lies 0.0012 in front of the sheet and the ninth
    // 0.0108. Copies made afterwards by Repeat or MirrorX share the layer of their original.
    Shape& Lift(Shape& shape) { return shape.At(0, 0, -LAYER * float(++_layers)); }

    Model _model;
    int _layers = 0;
};

Print Sunset() {
    Print print(PINK, PURPLE.Shaded(0.6f));
    print.Disc({0, 0.1f}, 0.22f, ORANGE).FadeUp(YELLOW);
    print.Polygon({{-RIGHT_EDGE, -0.06f}, {-RIGHT_EDGE, 0.04f}, {-0.22f, 0.12f}, {-0.04f, -0.06f}}, PLUM).MirrorX();
    // Comes after the sun and the hills, since it hides the sun below the horizon at -0.05 and the
    // hills' lower edge at -0.06.
    print.Polygon({{-RIGHT_EDGE, -0.05f}, {RIGHT_EDGE, -0.05f}, {RIGHT_EDGE, BOTTOM_EDGE}, {-RIGHT_EDGE, BOTTOM_EDGE}},
                  NIGHT);
    print.Line({{0.02f, -0.05f}, {0.09f, -0.3f}}, 0.008f, NEON_CYAN).MirrorX();
    print.Line({{0.09f, -0.05f}, {0.3f, -0.3f}}, 0.008f, NEON_CYAN).MirrorX();
    print.Patch({0, -0.1f}, {PAPER.x, 0.008f}, NEON_CYAN).Repeat(3, {0, -0.1f, 0});
    print.Title("1987", PINK);
    return print;
}

Print Rocket() {
    Print print(BLUE, NIGHT);
    print.Stars();
    print.Polygon({{-0.05f, -0.08f}, {0.05f, -0.08f}, {0, -0.3f}}, RED).FadeUp(YELLOW);
    print.Polygon({{0.06f, 0.06f}, {0.16f, -0.06f}, {0.16f, -0.16f}, {0.05f, -0.07f}}, RED).MirrorX();
    // Half of the hull. Its lower edge at -0.09 covers the top of the flame at -0.08, so no gap
    // opens between them.
    print.Polygon({{0, 0.36f}, {0.07f, 0.25f}, {0.09f, 0.1f}, {0.06f, -0.09f}, {0, -0.09f}}, WHITE).MirrorX();
    print.Polygon({{0, 0.36f}, {0.07f, 0.25f}, {-0.07f, 0.25f}}, RED);
    print.Disc({0, 0.14f}, 0.042f, SKY);
    print.Title("ZENO-9", WHITE);
    return print;
}

Print Sword() {
    Print print(TEAL.Shaded(0.4f), TEAL);
    print.Disc({0, 0.1f}, 0.23f, CREAM);
    print.Polygon({{-0.04f, 0.19f}, {0.04f, 0.19f}, {0.04f, -0.2f}, {0, -0.29f}, {-0.04f, -0.2f}}, GREY);
    // The right half of the blade again in a second tone, which gives it a ridge down the middle.
    print.Polygon({{0, 0.19f}, {0.04f, 0.19f}, {0.04f, -0.2f}, {0, -0.29f}}, STEEL);
    print.Patch({0, 0.27f}, {0.036f, 0.14f}, BROWN);
    print.Line({{-0.13f, 0.16f}, {-0.08f, 0.2f}, {0.08f, 0.2f}, {0.13f, 0.16f}}, 0.036f, BRASS);
    print.Disc({0, 0.36f}, 0.035f, RED);
    print.Title("ELDVAR", YELLOW);
    return print;
}

Print Planet() {
    Print print(NIGHT, PLUM);
    print.Stars();
    print.Disc({0, 0.05f}, 0.19f, RED).FadeUp(YELLOW);
    // The ring spans 270 degrees, and the missing quarter is where it passes behind the planet. It
    // is flattened before the roll, so that the ellipse itself tilts, and the z scale of 1
    // preserves its layer.
    print.Line(Arc({0, 0}, 0.27f, 135, 405, 14), 0.05f, CREAM).Scale({1, 0.3f, 1}).Roll(20).At(0, 0.05f, 0);
    print.Disc({-0.19f, -0.22f}, 0.04f, SKY);
    print.Title("KORVA", SKY);
    return print;
}

Print Racer() {
    Print print(RED, YELLOW);
    // Squares of 0.08 take every other place, and the second row is shifted by one. Four steps of
    // 0.16 make 0.64, the width of the sheet.
    print.Patch({-0.28f, 0.405f}, Vec2(0.08f), BLACK).Repeat(4, {0.16f, 0, 0}).Repeat(2, {0.08f, -0.08f, 0});
    print.Polygon({{-0.04f, 0.16f}, {0.04f, 0.16f}, {RIGHT_EDGE, -0.29f}, {-RIGHT_EDGE, -0.29f}}, CHARCOAL);
    print.Patch({0.13f, -0.19f}, {0.07f, 0.09f}, BLACK).MirrorX();
    print.Polygon({{0, 0.03f}, {0.1f, 0.03f}, {0.14f, -0.06f}, {0.19f, -0.09f}, {0.19f, -0.19f}, {0, -0.19f}}, WHITE)
        .MirrorX();
    print.Polygon({{-0.085f, 0.01f}, {0.085f, 0.01f}, {0.115f, -0.06f}, {-0.115f, -0.06f}}, INDIGO_DARK);
    print.Patch({0.115f, -0.12f}, {0.1f, 0.028f}, RED).MirrorX();
    print.Title("VELOX", WHITE);
    return print;
}

Print Robot() {
    Print print(GREEN.Shaded(0.6f), LIME);
    print.Patch({0, 0.26f}, {0.016f, 0.14f}, CHARCOAL);
    print.Disc({0, 0.34f}, 0.035f, RED);
    print.Patch({0, 0.03f}, {0.5f, 0.12f}, SLATE);
    print.Patch({0, -0.2f}, {0.16f, 0.14f}, SLATE);
    // Covers the middle of the arms: they are 0.5 wide and this is 0.42, so 0.04 sticks out on
    // each side. It also hides the foot of the aerial.
    print.Patch({0, 0.02f}, {0.42f, 0.36f}, STEEL);
    print.Patch({0, 0.08f}, {0.33f, 0.13f}, NIGHT);
    print.Disc({0.08f, 0.08f}, 0.04f, NEON_CYAN).MirrorX();
    print.Patch({-0.09f, -0.08f}, {0.04f, 0.06f}, CHARCOAL).Repeat(4, {0.06f, 0, 0});
    print.Title("B0-LT", WHITE);
    return print;
}

Print Heart() {
    constexpr float PIXEL = 0.055f;
    Print print(INDIGO, SKY);
    std::vector<Vec2> half{{0, 3},     {1, 3},     {1, 4},     {3.5f, 4},  {3.5f, 3},  {4.5f, 3},
                           {4.5f, 0},  {3.5f, 0},  {3.5f, -1}, {2.5f, -1}, {2.5f, -2}, {1.5f, -2},
                           {1.5f, -3}, {0.5f, -3}, {0.5f, -4}, {0, -4}};
    // The points count in pixels until Scale turns them into sheet units: {4.5, 0} becomes x = 4.5
    // * 0.055 = 0.2475. The move comes last, so it is not scaled.
    print.Polygon(half, RED).Scale({PIXEL, PIXEL, 1}).MirrorX().At(0, 0.06f, 0);
    print.Patch({-2.5f * PIXEL, 0.06f + 2.2f * PIXEL}, Vec2(PIXEL), WHITE);
    print.Title("+100", YELLOW);
    return print;
}

Print Castle() {
    Print print(ORANGE, PLUM);
    print.Disc({0.1f, 0.22f}, 0.14f, CREAM);
    print.Patch({0, -0.1f}, {0.12f, 0.5f}, NIGHT);
    print.Polygon({{-0.085f, 0.15f}, {0.085f, 0.15f}, {0, 0.33f}}, NIGHT);
    print
        .Polygon({{0, -0.08f},
                  {0.13f, -0.08f},
                  {0.13f, 0.01f},
                  {0.11f, 0.01f},
                  {0.175f, 0.14f},
                  {0.24f, 0.01f},
                  {0.22f, 0.01f},
                  {0.22f, -0.22f},
                  {RIGHT_EDGE, -0.28f},
                  {RIGHT_EDGE, BOTTOM_EDGE},
                  {0, BOTTOM_EDGE}},
                 NIGHT)
        .MirrorX();
    // Repeat puts the second window at x = 0, y = 0.06, where its mirror image falls on itself, so
    // the castle ends up with three windows.
    print.Patch({-0.175f, -0.06f}, {0.025f, 0.05f}, YELLOW).Repeat(2, {0.175f, 0.12f, 0}).MirrorX();
    print.Title("MORNA", ORANGE);
    return print;
}

} // namespace

Model PosterModel(Poster poster) {
    // The order must follow the values of Poster, which serve as the index. A value past the end
    // makes at() throw std::out_of_range.
    constexpr std::array PRINTS{Sunset, Rocket, Sword, Planet, Racer, Robot, Heart, Castle};
    Model framed;
    // Adding 0.06 to both sides of the paper leaves a border of 0.03 all round. The back is
    // dropped, as it lies at z = 0 against the wall.
    framed.Box({PAPER + 0.06f, 0.02f}, BLACK).Without(engine::FORWARD).At(0, 0, -0.01f);
    framed.Add(PRINTS.at(std::size_t(poster))().Finished()).Glow(0.75f).At(0, 0, -0.023f);
    return framed;
}

} // namespace content

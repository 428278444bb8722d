/*
 * Builds the five chairs, one per star grade, from shared parts for the base, seat, armrests and
 * backrest. Grades 1 and 2 assemble those parts directly, while 3 to 5 start from RacingChair,
 * which leaves the base for its caller to add. A sitter faces +z, so what looks along -z is seen
 * from behind the chair. Whatever belongs on the backrest is modelled in the backrest's own frame
 * and put in place by AddBackrest.
 */
#include "content/models/Palette.h"
#include "content/models/components/ComponentModels.h"
#include "content/models/kit/Model.h"

namespace content {

using namespace palette;

namespace {

// Every chair holds its sitter in the same place.
constexpr float SEAT_HEIGHT = 0.48f;
constexpr float BACK_Z = -0.26f; ///< the front of the backrest at the seat

/// Five legs on castors and the gas lift.
void AddBase(Model& chair, float reach, Color legs, Color wheels, float wheelGlow = 0) {
    chair.Rod({0, 0.125f, 0}, {0, 0.075f, reach}, 0.021f, legs).Around(5);
    chair.Cylinder(0.031f, 0.04f, wheels, 6).Roll(90).On(0, 0, reach - 0.01f).Around(5).Glow(wheelGlow);
    chair.Cylinder(0.036f, 0.15f, CHARCOAL, 6).On(0, 0.09f, 0);
    // Starts at the top of the sleeve, 0.09 + 0.15 = 0.24, and ends at 0.42, the underside of the
    // thinnest seat (0.48 - 0.06). Thicker seats swallow its end.
    chair.Rod({0, 0.24f, 0}, {0, 0.42f, 0}, 0.02f, STEEL, 5);
}

void AddSeat(Model& chair, Vec3 size, Color color) {
    chair.BevelBox(size, size.y * 0.3f, color).At(0, SEAT_HEIGHT - size.y / 2, -0.03f);
}

void AddArmrests(Model& chair, Color pads) {
    chair.Tube({{0.18f, 0.41f, -0.09f}, {0.285f, 0.42f, -0.09f}, {0.285f, 0.64f, -0.09f}}, 0.018f, CHARCOAL).MirrorX();
    chair.RoundedBox({0.065f, 0.028f, 0.25f}, 0.018f, pads).At(0.285f, 0.65f, -0.07f).MirrorX();
}

/// A backrest is modelled upright, with its front in the plane z = 0 and its foot at the origin.
void AddBackrest(Model& chair, const Model& backrest) {
    // May be called again for the same chair: cushions and crest come through here too, so they
    // lean by the same 4 degrees and stay on the back.
    chair.Add(backrest).Pitch(-4).At(0, SEAT_HEIGHT - 0.03f, BACK_Z);
}

/// The right half of an outline, bottom to top, with its mirror image.
std::vector<Vec2> Symmetric(std::vector<Vec2> half) {
    // Walks back down from the last point, so that the result is one unbroken loop: a, b, c are
    // followed by the mirror images of c, b, a. The start index is read once, before the list
    // grows. A point on x = 0 would come out twice.
    for (std::size_t i = half.size(); i-- > 0;) {
        half.push_back(half[i] * Vec2(-1, 1));
    }
    return half;
}

struct Racer {
    Color leather;
    Color trim;
    float height; ///< of the backrest
    Color light;
    float glow = 0;
};

/// A bucket seat with shoulder wings, side bolsters and a slot for the belts.
Model RacingChair(const Racer& look) {
    const float h = look.height;
    const std::vector<Vec2> outline = Symmetric(
        {{0.21f, 0}, {0.235f, 0.25f * h}, {0.21f, 0.5f * h}, {0.27f, 0.68f * h}, {0.15f, 0.8f * h}, {0.11f, h}});

    Model back;
    back.Extrude(outline, 0.08f, look.leather).At(0, 0, -0.04f);
    // The same outline, 6 % wider and 2 % taller but thinner, set within the depth of the leather,
    // so that only its rim shows.
    back.Extrude(outline, 0.022f, look.light).Scale({1.06f, 1.02f, 1}).At(0, 0, -0.05f).Glow(look.glow);
    back.TaperedBox({0.075f, 0.1f}, {0.05f, 0.03f}, 0.5f * h, look.trim, {-0.015f, -0.03f})
        .On(0.2f, 0.03f, 0.035f)
        .MirrorX();

    // The same print on both faces, as a chair is mostly seen from behind.
    Model print;
    print.Polygon({{0.12f, 0.52f * h}, {0.11f, 0.72f * h}, {0.245f, 0.675f * h}, {0.195f, 0.52f * h}}, look.trim)
        .MirrorX();
    print.Polygon({{-0.06f, 0.77f * h}, {-0.085f, 0.81f * h}, {0.085f, 0.81f * h}, {0.06f, 0.77f * h}}, BLACK);
    print.Quad({0.022f, 0.3f * h}, look.trim).At(0.025f, 0.58f * h, 0).MirrorX();
    print.Stroke({{-0.08f, 0.4f * h}, {0, 0.33f * h}, {0.08f, 0.4f * h}}, 0.02f, look.light)
        .Repeat(2, {0, -0.06f, 0})
        .Glow(look.glow);
    back.Add(print).At(0, 0, -0.082f);
    // The copy on the sitter's side. The half turn swaps left and right, which does not show
    // because the print is symmetric.
    back.Add(print).Yaw(180).At(0, 0, 0.002f);

    Model chair;
    AddBackrest(chair, back);
    AddSeat(chair, {0.46f, 0.1f, 0.48f}, look.leather);
    chair.TaperedBox({0.08f, 0.46f}, {0.04f, 0.38f}, 0.09f, look.trim, {0.018f, -0.02f})
        .On(0.215f, 0.43f, -0.03f)
        .MirrorX();
    AddArmrests(chair, CHARCOAL);
    return chair;
}

// `backHeight` must be the height that RacingChair was given, as the upper cushion sits at 90 % of
// it.
void AddCushions(Model& chair, float backHeight, Color color) {
    Model cushions;
    cushions.BevelBox({0.2f, 0.1f, 0.05f}, 0.02f, color).At(0, backHeight * 0.9f, 0.02f);
    cushions.TaperedBox({0.3f, 0.14f}, {0.24f, 0.08f}, 0.03f, color).Pitch(90).At(0, 0.14f, 0.015f);
    AddBackrest(chair, cushions);
}

Model Worn() {
    Model back;
    back.BevelBox({0.36f, 0.22f, 0.05f}, 0.02f, WOOD_DARK).Roll(4).At(0, 0.33f, -0.025f);
    back.Tube({{0, -0.04f, 0.2f}, {0, -0.04f, -0.06f}, {0, 0.34f, -0.06f}}, 0.018f, GREY);
    // A strap round the slab, 3 mm proud of it. It has the same roll of 4 degrees, and its centre
    // is higher by 0.09 * tan 4° = 0.006 to follow the tilt.
    back.Box({0.045f, 0.226f, 0.056f}, STEEL).Roll(4).At(0.09f, 0.336f, -0.025f);

    Model chair;
    AddBase(chair, 0.25f, GREY, CHARCOAL);
    AddSeat(chair, {0.42f, 0.06f, 0.42f}, WOOD_DARK);
    AddBackrest(chair, back);
    for (const float angle : {35.0f, -50.0f}) { // a cross of tape over a tear
        // Turned in its own plane first and only then laid flat. The other order would tip the
        // strips out of the plane of the seat.
        chair.Quad({0.17f, 0.04f}, STEEL).Roll(angle).Pitch(90).At(-0.07f, SEAT_HEIGHT + 0.002f, 0.04f);
    }
    return chair;
}

Model Office() {
    Model back;
    back.BevelBox({0.42f, 0.46f, 0.06f}, 0.026f, BLUE).At(0, 0.36f, -0.03f);
    back.BevelBox({0.34f, 0.36f, 0.03f}, 0.012f, SLATE).At(0, 0.35f, -0.068f);
    back.Tube({{0, -0.05f, 0.2f}, {0, -0.05f, -0.085f}, {0, 0.3f, -0.085f}}, 0.024f, CHARCOAL);

    Model chair;
    AddBase(chair, 0.28f, SLATE, BLACK);
    AddSeat(chair, {0.47f, 0.08f, 0.46f}, BLUE);
    AddBackrest(chair, back);
    AddArmrests(chair, SLATE);
    return chair;
}

Model Racing() {
    Model chair = RacingChair({SLATE, RED, 0.72f, RED});
    AddBase(chair, 0.29f, CHARCOAL, RED);
    return chair;
}

Model Padded() {
    constexpr float HEIGHT = 0.78f;
    Model chair = RacingChair({WHITE, TEAL, HEIGHT, NEON_CYAN, 0.8f});
    AddBase(chair, 0.3f, WHITE, TEAL);
    AddCushions(chair, HEIGHT, TEAL);
    return chair;
}

Model Throne() {
    constexpr float HEIGHT = 0.82f;
    Model chair = RacingChair({CHARCOAL, PURPLE, HEIGHT, NEON_MAGENTA, 1});
    AddBase(chair, 0.31f, BRASS, NEON_CYAN, 1);
    AddCushions(chair, HEIGHT, PURPLE);
    // Lies within the thickness of the seat but is 1 cm wider, so a line of light shows along both
    // sides.
    chair.Box({0.47f, 0.014f, 0.47f}, NEON_CYAN).At(0, 0.395f, -0.03f).Glow();

    Model crest;
    crest
        .Polygon({{-0.05f, 0},
                  {-0.065f, 0.07f},
                  {-0.027f, 0.04f},
                  {0, 0.085f},
                  {0.027f, 0.04f},
                  {0.065f, 0.07f},
                  {0.05f, 0}},
                 NEON_AMBER)
        .At(0, HEIGHT * 0.855f, -0.082f)
        .Glow();
    crest.Extrude({{0.25f, 0.5f}, {0.27f, 0.6f}, {0.35f, 0.74f}, {0.33f, 0.56f}}, 0.02f, NEON_CYAN)
        .At(0, 0, -0.05f)
        .MirrorX()
        .Glow();
    AddBackrest(chair, crest);
    return chair;
}

} // namespace

// `stars` must be from 1 to 5. The meshes are made together on the first call, and the static
// array keeps them from then on.
MeshPtr ChairModel(int stars) {
    static const MeshPtr MODELS[] = {Worn().Build(), Office().Build(), Racing().Build(), Padded().Build(),
                                     Throne().Build()};
    return MODELS[stars - 1];
}

} // namespace content

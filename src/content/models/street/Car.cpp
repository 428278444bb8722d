/*
 * Builds a car from two extruded side profiles, one for the body and one for the cabin, and adds
 * the details to them. The result is a Model and not a finished mesh, so a caller can still place
 * it or add it to a larger one. Most parts are made for one side and mirrored.
 */
#include "content/models/street/Car.h"

#include "content/models/Palette.h"

namespace content {

using namespace palette;

Model CarModel(Color paint) {
    constexpr Color WINDOW = Color::Hex(0x27305A);
    constexpr float SIDE = 0.84f;
    constexpr float CABIN_SIDE = 0.74f;
    Model car;
    car.Extrude({{-1.9f, 0.25f},
                 {-1.96f, 0.55f},
                 {-1.88f, 0.88f},
                 {0.95f, 0.88f},
                 {1.8f, 0.76f},
                 {1.96f, 0.55f},
                 {1.9f, 0.25f}},
                2 * SIDE, paint);
    // The whole cabin is one block in the colour of glass. The painted roof and the pillars below
    // divide it into windows.
    car.Extrude({{-1.7f, 0.88f}, {-1.25f, 1.38f}, {0.25f, 1.38f}, {0.92f, 0.88f}}, 2 * CABIN_SIDE, WINDOW)
        .FadeUp(INDIGO_LIGHT);
    car.BevelBox({1.62f, 0.07f, 2 * CABIN_SIDE + 0.06f}, 0.025f, paint).At(-0.5f, 1.4f, 0);
    // Pillars start 0.02 below the body's top at 0.88, which hides their lower ends.
    car.Rod({0.92f, 0.86f, CABIN_SIDE}, {0.25f, 1.38f, CABIN_SIDE - 0.01f}, 0.045f, paint).MirrorZ();
    car.Rod({-0.4f, 0.86f, CABIN_SIDE}, {-0.42f, 1.38f, CABIN_SIDE - 0.01f}, 0.045f, paint).MirrorZ();
    car.Rod({-1.7f, 0.86f, CABIN_SIDE}, {-1.24f, 1.38f, CABIN_SIDE - 0.02f}, 0.06f, paint).MirrorZ();
    car.Box({0.1f, 0.1f, 0.14f}, paint).At(0.68f, 0.95f, SIDE + 0.02f).MirrorZ();
    car.Quad({0.16f, 0.035f}, STEEL).At(-0.2f, 0.76f, -SIDE - 0.01f).MirrorZ();
    car.Box({0.16f, 0.16f, 2 * SIDE + 0.04f}, CHARCOAL).At(1.92f, 0.34f, 0).MirrorX();
    car.Box({0.14f, 0.12f, 0.34f}, CREAM).Glow(0.5f).At(1.87f, 0.63f, 0.58f).MirrorZ();
    car.Box({0.08f, 0.12f, 0.34f}, NEON_RED).Glow(0.5f).At(-1.91f, 0.7f, 0.58f).MirrorZ();
    car.Box({0.06f, 0.1f, 0.62f}, BLACK).At(1.94f, 0.55f, 0);
    car.Box({0.02f, 0.1f, 0.4f}, WHITE).At(2.0f, 0.34f, 0).MirrorX();

    Model wheel;
    // The inner cap is left out, as it faces the car's underside.
    wheel.Cylinder(0.33f, 0.22f, BLACK, 12).Pitch(90).Without(engine::FORWARD);
    wheel.Disc(0.19f, STEEL, 8).At(0, 0, -0.12f);
    // There are no wheel arches. The tyre's outer face is at 0.88, so it stands out 0.04 from the
    // body's side and stays visible.
    car.Add(wheel).On(1.2f, 0, -SIDE + 0.07f).MirrorX().MirrorZ();
    return car;
}

} // namespace content

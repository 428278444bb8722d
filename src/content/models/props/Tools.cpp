/*
 * Builds the bat, the broom, the sponge and the two stands. Both stands start from the same
 * Stand() and add what is particular to their tool, while the heights at which the tools rest come
 * from the header. The sponge is kept in a static and shared between calls; the other functions
 * build a new mesh on each call.
 */
#include "content/models/props/Tools.h"

#include "content/models/Palette.h"
#include "content/models/kit/Model.h"

namespace content {

using namespace palette;

namespace {

/// A plinth and a board edged with light, with a cradle for the tool.
Model Stand(Color light, float cradleHeight, float cradleGap) {
    Model stand;
    stand.BevelBox({0.48f, 0.07f, 0.36f}, 0.015f, CHARCOAL).On(0, 0, 0);
    stand.RoundedBox({0.38f, 0.04f, 1.33f}, 0.07f, INDIGO_DARK, 2).Pitch(90).On(0, 0.05f, 0.11f);
    // Wider and taller than the board by 0.015 on each side but only half as thick, so that just
    // its glowing edge shows around the board.
    stand.RoundedBox({0.41f, 0.02f, 1.345f}, 0.08f, light, 2).Pitch(90).On(0, 0.05f, 0.11f).Glow();
    // The arms are 0.018 thick, so the free space is cradleGap - 0.018. For the broom that is
    // 0.037, around a handle 0.026 thick.
    stand.Box({0.018f, 0.025f, 0.16f}, STEEL).At(cradleGap / 2, cradleHeight, 0.02f).MirrorX();
    return stand;
}

} // namespace

MeshPtr BatModel() {
    Model bat;
    // Pairs of radius and height. The wood starts at 0.2, inside the grip that ends at 0.25, which
    // hides the joint.
    bat.Lathe({{0.017f, 0.2f}, {0.022f, 0.36f}, {0.038f, 0.58f}, {0.043f, 0.78f}, {0.037f, 0.81f}, {0.018f, 0.825f}},
              WOOD_LIGHT, 10)
        .Smooth();
    bat.Lathe({{0.024f, 0}, {0.031f, 0.012f}, {0.02f, 0.03f}, {0.02f, 0.25f}}, CHARCOAL).Smooth();
    bat.Cylinder(0.0215f, 0.008f, RED).At(0, 0.06f, 0).Repeat(5, {0, 0.045f, 0}).Smooth();
    bat.Cone(0.0405f, 0.0415f, 0.035f, RED, 10).At(0, 0.655f, 0).Smooth();
    bat.Cone(0.042f, 0.0425f, 0.012f, WHITE, 10).At(0, 0.69f, 0).Smooth();
    return bat.Build();
}

MeshPtr BatStandModel() {
    Model stand = Stand(NEON_MAGENTA, 0.95f, 0.1f);
    // Its top is exactly at BAT_REST.y, where the bat's knob stands.
    stand.BevelBox({0.16f, 0.03f, 0.17f}, 0.008f, STEEL).At(0, BAT_REST.y - 0.015f, 0.015f);
    stand.Polygon({{0, 0}, {-0.08f, 0.06f}, {-0.08f, 0.17f}, {0, 0.2f}, {0.08f, 0.17f}, {0.08f, 0.06f}}, PLUM)
        .At(0, 0.13f, 0.088f);
    stand.Text("$", 0.09f, NEON_AMBER).At(0, 0.24f, 0.086f).Glow();
    return stand.Build();
}

MeshPtr BroomModel() {
    // The height at which the head is joined to the handle, and the pivot of its tilt.
    constexpr float NECK = 0.18f;
    Model head;
    for (int tuft = -3; tuft <= 3; ++tuft) {
        const float x = static_cast<float>(tuft) * 0.05f;
        // The last argument shifts a tuft's top towards the middle, by 0.03 for the outermost at x
        // = 0.15, so that the bristles fan out downwards.
        head.TaperedBox({0.047f, 0.075f}, {0.038f, 0.04f}, 0.15f, YELLOW.Shaded(tuft % 2 == 0 ? 1.0f : 0.85f),
                        {-0.2f * x, 0})
            .FadeUp(BRASS)
            .On(x, 0, 0);
    }
    head.BevelBox({0.31f, 0.05f, 0.06f}, 0.014f, TEAL).On(0, 0.14f, 0);

    Model broom;
    // The head is set at an angle, so that it stands on the floor while the handle leans back.
    broom.Add(head).At(0, -NECK, 0).Pitch(35).At(0, NECK, 0).Glow(0.3f);
    broom.Cone(0.028f, 0.017f, 0.09f, TEAL).On(0, NECK - 0.01f, 0).Smooth();
    broom.Cylinder(0.013f, 0.95f, WHITE).On(0, 0.2f, 0).Smooth().Glow(0.2f);
    broom.Capsule(0.018f, 0.17f, TEAL).On(0, 1.1f, 0).Smooth();
    return broom.Build();
}

MeshPtr BroomStandModel() {
    Model stand = Stand(NEON_CYAN, 1.0f, 0.055f);
    // A dustpan hangs beside the handle.
    stand
        .Extrude({{-0.06f, 0},
                  {-0.045f, 0.14f},
                  {-0.012f, 0.15f},
                  {-0.012f, 0.26f},
                  {0.012f, 0.26f},
                  {0.012f, 0.15f},
                  {0.045f, 0.14f},
                  {0.06f, 0}},
                 0.025f, ORANGE)
        .At(0.105f, 0.55f, 0.077f);
    return stand.Build();
}

MeshPtr SpongeModel() {
    static const MeshPtr MESH = [] {
        Model sponge;
        sponge.BevelBox({0.2f, 0.06f, 0.13f}, 0.014f, YELLOW).On(0, 0, 0);
        sponge.BevelBox({0.2f, 0.022f, 0.13f}, 0.008f, GREEN).On(0, 0.055f, 0);
        // The ring is flattened after Around, so that seven round lumps become an oval which
        // follows the oblong sponge.
        sponge.Sphere(0.035f, WHITE, 6).At(0.11f, 0.02f, 0).Around(7).Scale({1, 1, 0.75f}).Smooth().Glow(0.5f);
        sponge.Sphere(0.018f, GLASS, 6).At(0.13f, 0.075f, 0.03f).Around(3).Smooth().Glow(0.6f);
        return sponge.Build();
    }();
    return MESH;
}

} // namespace content
